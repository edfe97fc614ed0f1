/*
 * Turns a link's URL into a live server page object by way of three optionals: the URL becomes a
 * file path, the file becomes bytes, and the bytes yield the stored attribute text. An empty
 * result at one stage skips the later ones and ends in null. Relative URLs depend on the host
 * context's current document and site root, so the same text can name another file once a
 * different page is current. The attribute is found by parsing the whole page into a tree, not by
 * searching its text. The object returned is a new one, apart from the page being edited.
 */
#include "server/OpenTargetServerPage.h"

#include "host/doc/HostServices.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/server/IQXServerPage.h"
#include "host/tags/IQXTagList.h"
#include "host/tags/IQXTagService.h"
#include "host/tags/ParserLibrary.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlParser.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Stream.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// An object of a registered class, run and asked for interface I.
template <class I> CComPtr<I> Create(REFCLSID clsid) {
    // Two pointers are needed because the object is created as plain IUnknown and run first, and
    // only then asked for I. A failure at any of these steps leaves the result null, so callers
    // test the pointer and get no HRESULT.
    CComPtr<IUnknown> unknown;
    CComPtr<I> object;
    if (FAILED(CoCreateInstance(clsid, nullptr,
                                CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                                IUnknown::iid, reinterpret_cast<void**>(&unknown))) ||
        FAILED(OleRun(unknown)))
        return object;
    unknown.QueryInterface(&object);
    return object;
}

// Decodes "%20" to a space and copies other characters unchanged, "+" included. An escape cut
// short or with a non-hex digit, such as "%4" or "%zz", rejects the whole text instead of being
// kept literally.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
        i += 2;
    }
    // A "%00" would put a NUL in the path, and system calls would end the name there, opening a
    // different file from the one checked.
    if (out.find('\0') != std::string::npos)
        return std::nullopt;
    return out;
}

// The scheme of an absolute URL ("http", "file"), or "" for a relative one.
std::string SchemeOf(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    }
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// The folder of the page being edited.
std::optional<fs::path> CurrentPageFolder() {
    CComPtr<IQXHTMLDoc> doc = tp::doc::HostContext::CurrentDocument();
    CComBSTR path;
    if (!doc || FAILED(doc->get_Path(&path)))
        return std::nullopt;
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(com::BstrToUtf8(path)), error);
    if (error)
        return std::nullopt;
    // The path is made absolute before its parent is taken, so the folder can serve as the base
    // for relative URLs.
    return absolute.parent_path();
}

// Compares whole path components, not characters: with root "/site", the file "/site2/a.html"
// differs at the second component and is refused. The root itself is not below the root. Both
// paths must already be canonical, since ".." would be compared as an ordinary name.
bool IsBelow(const fs::path& file, const fs::path& root) {
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

// The file a URL names when it is a file of the site, resolved with every
// link and "..", or nullopt.
std::optional<fs::path> SiteFileOf(std::string url) {
    std::string scheme = SchemeOf(url);
    if (scheme == "file") {
        url.erase(0, 5);
        if (url.starts_with("//")) {
            std::size_t slash = url.find('/', 2);
            std::string host = url.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
            if (!host.empty() && host != "localhost")
                return std::nullopt;
            url.erase(0, slash == std::string::npos ? url.size() : slash);
        }
    } else if (!scheme.empty()) {
        return std::nullopt;
    }
    // The query is cut before decoding, so an escaped "%3F" survives as a question mark within the
    // file name.
    url = url.substr(0, url.find('?'));
    std::optional<std::string> decoded = PercentDecoded(url);
    std::optional<fs::path> folder = CurrentPageFolder();
    if (!decoded || decoded->empty() || !folder)
        return std::nullopt;
    std::error_code error;
    // Without a site root the page's own folder is the limit, and a link to "../other.html" is
    // then refused.
    fs::path root = tp::doc::HostContext::SiteRoot().empty() ? *folder : tp::doc::HostContext::SiteRoot();
    root = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error)
        return std::nullopt;
    // With root "/site", the URL "/shop/a.html" becomes "/site/shop/a.html". The leading slash has
    // to be removed for that, because appending an absolute path would replace the root. A "file:"
    // path is taken as it stands.
    fs::path named(*decoded);
    // A path from the top of the site when the URL starts at "/" without a scheme.
    fs::path file = named.is_absolute() && scheme.empty() ? root / named.relative_path()
                    : named.is_absolute()                 ? named
                                                          : *folder / named;
    // Links and ".." are resolved before the comparison, including dots that were written as
    // "%2e%2e". The weak form accepts a file that does not exist; ReadPage turns that case away.
    file = fs::weakly_canonical(file, error);
    if (error || !IsBelow(file, root))
        return std::nullopt;
    return file;
}

// The page bytes, or nullopt when the file cannot be read, is empty or too large.
std::optional<std::string> ReadPage(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    // The size is tested before the buffer is allocated, so the limit also bounds the memory used
    // here. A file of exactly the limit is still read.
    std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0 || size > kMaxTargetPageBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || in.gcount() == 0)
        return std::nullopt;
    return bytes;
}

// The value of QXPARAMS on the page's first BODY, or nullopt.
std::optional<CComBSTR> StoredServerData(const std::string& bytes) {
    // The classes must be registered before the Create calls below, which look them up by class
    // identifier.
    tp::tags::RegisterTagClasses();
    tp::tree::RegisterTreeClasses();
    CComBSTR text{std::string_view(bytes)};
    CComPtr<IStream> stream;
    CComPtr<IQXHtmlParser> parser = Create<IQXHtmlParser>(CLSID_QXHtmlParser);
    CComPtr<IQXHtmlTreeExpert> tree = Create<IQXHtmlTreeExpert>(CLSID_QXHtmlTreeExpert);
    CComPtr<IQXTagService> service = Create<IQXTagService>(CLSID_QXTagService);
    CComPtr<IQXTagList> tagList;
    if (!parser || !tree || !service || FAILED(service->GetTagList(&tagList)) ||
        FAILED(BSTRToStream(text, &stream)) || !stream)
        return std::nullopt;
    // The stream is rewound so that parsing starts at its first byte, wherever filling it left the
    // position.
    LARGE_INTEGER start{};
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(parser->ParseStream(stream, tagList, tree)))
        return std::nullopt;
    CComPtr<IQXTagCollection> bodies;
    CComPtr<IQXHtmlItem> body;
    if (FAILED(tree->GetTagsByName(CComBSTR("BODY"), &bodies)) || !bodies || FAILED(bodies->Item(0, &body)) ||
        !body)
        return std::nullopt;
    CComBSTR value;
    // Tests for S_OK and not just for failure: another success code, such as S_FALSE, also counts
    // as no attribute.
    if (body->GetAttribute(CComBSTR("QXPARAMS"), &value) != S_OK)
        return std::nullopt;
    return value;
}

} // namespace

CComPtr<IDispatch> OpenTargetServerPage(const CString& url) {
    std::string target(url.GetString(), static_cast<std::size_t>(url.GetLength()));
    if (target.empty())
        return nullptr;
    // Without a "#", rfind gives npos and the whole text is kept. "a.html#top" becomes "a.html",
    // and "#top" becomes empty and ends here.
    target = target.substr(0, target.rfind('#'));
    if (target.empty())
        return nullptr;
    std::optional<fs::path> file = SiteFileOf(target);
    std::optional<std::string> bytes = file ? ReadPage(*file) : std::nullopt;
    std::optional<CComBSTR> stored = bytes ? StoredServerData(*bytes) : std::nullopt;
    if (!stored)
        return nullptr;
    // Reached only when there is text to load; registration again has to come before Create.
    tp::server::RegisterServerClasses();
    CComPtr<IQXServerPage> page = Create<IQXServerPage>(CLSID_QXServerPage);
    CComPtr<IDispatch> object;
    if (!page || FAILED(page->LoadFromText(*stored)) || FAILED(page.QueryInterface(&object)))
        return nullptr;
    return object;
}
