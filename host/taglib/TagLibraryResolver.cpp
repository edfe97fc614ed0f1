/*
 * Turns a page's taglib directives into tag definitions. LoadPageTagLibraries picks the web root,
 * makes one resolver for the page, asks it for the library of each directive that has a prefix,
 * and stores the prefixed tags in a single call at the end. The resolver scans WEB-INF once, on
 * the first URI lookup, and keeps two tables: the web.xml mappings and the descriptors by their
 * own URI. Paths built from a mapping, a directive or a tagdir are checked against the web root
 * before they are read. Failures travel as text in a reason string and surface in the note of a
 * library that could not be resolved.
 */
#include "host/taglib/TagLibraryResolver.h"

#include "host/tags/PageTagDefinitions.h"
#include "host/tree/PageTree.h"
#include "host/zip/JarFile.h"
#include "platform/text/Ascii.h"

#include <fstream>
#include <sstream>

namespace tp::taglib {

namespace fs = std::filesystem;

namespace {

// A web application's folders are walked at most this far: a huge tree is not a reason to hang.
constexpr std::size_t kMaxScannedEntries = 20000;
// 16 * 1,048,576 = 16,777,216 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// The size is asked first, so an oversized file is refused before any of it is loaded. On nullopt
// the reason is set; an empty file is a success with an empty string.
std::optional<std::string> ReadFile(const fs::path& path, std::string& reason) {
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        reason = "cannot read \"" + path.string() + "\": " + error.message();
        return std::nullopt;
    }
    if (size > kMaxFileSize) {
        reason = "\"" + path.string() + "\" is too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves the fail bit set without end-of-file. Copying an empty file sets the
    // fail bit on text, not on in, so it is not mistaken for an error here.
    if (!in && !in.eof()) {
        reason = "cannot read \"" + path.string() + "\"";
        return std::nullopt;
    }
    return text.str();
}

// Compares only the last extension, dot included: "c.TLD" matches ".tld", while a file named just
// ".tld" has no extension and does not.
bool EndsWith(const fs::path& path, std::string_view extension) {
    return tp::ascii::EqualsNoCase(path.extension().string(), extension);
}

std::optional<TagLibrary> ReadDescriptorText(const std::string& text, const std::string& where,
                                             std::string& reason) {
    TagLibrary library;
    if (!ReadDescriptor(text, library, reason)) {
        // The parser's reason knows nothing of the source, so the path is put in front of it here.
        reason = where + ": " + reason;
        return std::nullopt;
    }
    return library;
}

std::optional<TagLibrary> ReadJarEntry(const fs::path& jarPath, const std::string& entry,
                                       std::string& reason) {
    std::unique_ptr<zip::JarFile> jar = zip::JarFile::Open(jarPath, reason);
    if (!jar)
        return std::nullopt;
    std::optional<std::string> text = jar->Read(entry, reason);
    if (!text) {
        reason = jarPath.string() + ": " + reason;
        return std::nullopt;
    }
    return ReadDescriptorText(*text, jarPath.string() + "!/" + entry, reason);
}

} // namespace

TagLibraryResolver::TagLibraryResolver(const fs::path& webRoot) {
    std::error_code error;
    m_root = fs::weakly_canonical(fs::absolute(webRoot, error), error);
    if (m_root.empty())
        m_root = webRoot;
}

// Climbs from the page's folder to the nearest ancestor with a WEB-INF folder: for
// /srv/app/pages/admin with /srv/app/WEB-INF it answers /srv/app.
fs::path TagLibraryResolver::FindWebRoot(const fs::path& pageFolder) {
    std::error_code error;
    fs::path folder = fs::absolute(pageFolder, error);
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at / "WEB-INF", error))
            return at;
        // The parent of a filesystem root is the root itself, so without this test the climb would
        // not end there.
        if (at == at.parent_path())
            break;
    }
    return pageFolder;
}

// Both paths are canonicalised first, which resolves ".." and symbolic links and also works when
// the tail of the path does not exist. Nullopt means outside the root or not resolvable.
std::optional<fs::path> TagLibraryResolver::InsideRoot(const fs::path& path) const {
    std::error_code error;
    fs::path root = fs::weakly_canonical(m_root, error);
    fs::path full = fs::weakly_canonical(path, error);
    if (error)
        return std::nullopt;
    // Compares whole path components rather than characters, so with the root /srv/app the path
    // /srv/app2/x.tld is outside although its text starts the same. The root itself counts as
    // inside.
    auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end())
        return std::nullopt;
    return full;
}

std::optional<TagLibrary> TagLibraryResolver::ReadLocation(const fs::path& path, std::string& reason) {
    std::optional<fs::path> inside = InsideRoot(path);
    if (!inside) {
        reason = "\"" + path.string() + "\" lies outside the web application";
        return std::nullopt;
    }
    // The extension is taken from the resolved path, so for a symbolic link the name of its target
    // decides between jar and plain descriptor.
    if (EndsWith(*inside, ".jar"))
        return ReadJarEntry(*inside, "META-INF/taglib.tld", reason);
    std::optional<std::string> text = ReadFile(*inside, reason);
    if (!text)
        return std::nullopt;
    return ReadDescriptorText(*text, inside->string(), reason);
}

void TagLibraryResolver::BuildMap() {
    if (m_built)
        return;
    // Set before the work, so a scan that fails or finds no WEB-INF is not repeated on later
    // lookups.
    m_built = true;
    fs::path webInf = m_root / "WEB-INF";
    std::error_code error;
    if (!fs::is_directory(webInf, error))
        return;
    std::string reason;
    if (fs::exists(webInf / "web.xml", error)) {
        std::optional<std::string> text = ReadFile(webInf / "web.xml", reason);
        if (!text || !ReadWebXmlMappings(*text, m_webXml, reason))
            m_scanNotes.push_back("WEB-INF/web.xml: " + reason);
    }
    // Files a descriptor under its own URI or keeps the reason for a later note. emplace leaves an
    // existing key alone, so the first descriptor found for a URI wins, and those in WEB-INF
    // folders come before those in jars. A descriptor without a URI is dropped here and can be
    // reached only by path or mapping.
    auto remember = [this](std::optional<TagLibrary> library, const std::string& reason) {
        if (!library)
            m_scanNotes.push_back(reason);
        else if (!library->uri.empty())
            m_byUri.emplace(library->uri, std::move(*library));
    };
    std::size_t scanned = 0;
    fs::recursive_directory_iterator it(webInf, fs::directory_options::skip_permission_denied, error);
    // Folders count towards the limit as well as files. An iteration error ends the walk, keeping
    // what was found so far.
    for (; !error && it != fs::recursive_directory_iterator() && ++scanned <= kMaxScannedEntries;
         it.increment(error)) {
        const fs::path& path = it->path();
        std::string relative = path.lexically_relative(webInf).generic_string();
        if (it->is_directory(error)) {
            // relative is the path below WEB-INF, so only these three top-level folders are
            // skipped; a folder such as WEB-INF/x/lib is still entered. The jars in lib are opened
            // separately below.
            if (relative == "classes" || relative == "lib" || relative == "tags")
                it.disable_recursion_pending();
            continue;
        }
        if (EndsWith(path, ".tld")) {
            std::optional<std::string> text = ReadFile(path, reason);
            remember(text ? ReadDescriptorText(*text, path.string(), reason) : std::nullopt, reason);
        }
    }
    // When there is no lib folder the iterator starts at its end and the loop does nothing. Only
    // jars directly in lib are looked at.
    for (const fs::directory_entry& entry : fs::directory_iterator(webInf / "lib", error)) {
        if (!EndsWith(entry.path(), ".jar"))
            continue;
        std::unique_ptr<zip::JarFile> jar = zip::JarFile::Open(entry.path(), reason);
        if (!jar) {
            m_scanNotes.push_back(reason);
            continue;
        }
        for (const std::string& name : jar->EntryNames()) {
            // Descriptors in subfolders of META-INF count too. The folder name must match in case,
            // the extension need not.
            if (!name.starts_with("META-INF/") || !EndsWith(fs::path(name), ".tld"))
                continue;
            std::optional<std::string> text = jar->Read(name, reason);
            remember(text ? ReadDescriptorText(*text, entry.path().string() + "!/" + name, reason)
                          : std::nullopt,
                     entry.path().string() + ": " + reason);
        }
    }
}

// Tries the web.xml mappings, then the scanned descriptors, then the URI as a path. Exactly one of
// library and note is filled in.
ResolvedLibrary TagLibraryResolver::ResolveUri(const std::string& uri, const fs::path& pageFolder) {
    ResolvedLibrary result;
    BuildMap();
    std::string reason;
    for (const auto& [mappedUri, location] : m_webXml) {
        if (mappedUri != uri)
            continue;
        // The leading slash is cut because appending an absolute path would replace m_root.
        // "/WEB-INF/a.tld" becomes root/WEB-INF/a.tld, and "tld/a.tld" becomes
        // root/WEB-INF/tld/a.tld.
        fs::path path =
            location.starts_with("/") ? m_root / location.substr(1) : m_root / "WEB-INF" / location;
        result.library = ReadLocation(path, reason);
        if (!result.library)
            result.note = reason;
        // A matching mapping is final: if its file cannot be read, the descriptors found by the
        // scan are not consulted.
        return result;
    }
    if (auto found = m_byUri.find(uri); found != m_byUri.end()) {
        result.library = found->second;
        return result;
    }
    // A URI with a colon, such as "urn:x:y", is an identifier rather than a path. The scan's notes
    // are appended because a descriptor that failed to read may be the one wanted.
    if (uri.find(':') != std::string::npos || uri.empty()) {
        result.note = "no tag library descriptor of the web application declares \"" + uri + "\"";
        for (const std::string& note : m_scanNotes)
            result.note += "; " + note;
        return result;
    }
    fs::path path = uri.starts_with("/") ? m_root / uri.substr(1) : pageFolder / uri;
    result.library = ReadLocation(path, reason);
    if (!result.library)
        result.note = reason;
    return result;
}

// Works without the WEB-INF scan. Takes the files directly in the folder, not in subfolders; a tag
// file that cannot be read is left out and the rest still form the library, which may be empty.
ResolvedLibrary TagLibraryResolver::ReadTagDirectory(const std::string& tagdir) {
    ResolvedLibrary result;
    if (!tagdir.starts_with("/WEB-INF/tags")) {
        result.note = "a tagdir lies under /WEB-INF/tags: \"" + tagdir + "\"";
        return result;
    }
    std::optional<fs::path> folder = InsideRoot(m_root / tagdir.substr(1));
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) {
        result.note = "no folder of tag files \"" + tagdir + "\"";
        return result;
    }
    TagLibrary library;
    std::size_t scanned = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error)) {
        if (++scanned > kMaxScannedEntries)
            break;
        if (!EndsWith(entry.path(), ".tag"))
            continue;
        std::string reason;
        // The tag is named after the file without its extension: box.tag defines "box".
        if (std::optional<std::string> text = ReadFile(entry.path(), reason))
            library.tags.push_back(ReadTagFile(entry.path().stem().string(), *text));
    }
    result.library = std::move(library);
    return result;
}

std::vector<LibraryNote> LoadPageTagLibraries(const tree::PageTree& page, const fs::path& pagePath,
                                              const fs::path& siteRoot) {
    std::vector<LibraryNote> notes;
    std::vector<tags::TagDef> definitions;
    // A bare file name has an empty parent path; "." stands for the current folder so relative
    // URIs still have a base.
    fs::path pageFolder = pagePath.parent_path().empty() ? fs::path(".") : pagePath.parent_path();
    std::error_code error;
    fs::path root = !siteRoot.empty() && fs::is_directory(siteRoot / "WEB-INF", error)
                        ? siteRoot
                        : TagLibraryResolver::FindWebRoot(pageFolder);
    TagLibraryResolver resolver(root);
    for (tree::NodeId id = page.root(); id != tree::kNoNode; id = page.nextInOrder(id)) {
        // The page tree holds the directive's own name as its first attribute, so index 0 tells
        // taglib from other directives.
        if (page.kind(id) != tree::NodeKind::JspDirective || page.attributeCount(id) == 0 ||
            page.attribute(id, 0).name != "taglib")
            continue;
        auto value = [&](std::string_view name) {
            std::optional<std::string_view> text = page.attributeValue(id, name);
            return text ? std::string(*text) : std::string();
        };
        std::string prefix = value("prefix");
        if (prefix.empty())
            continue;
        std::string uri = value("uri");
        std::string tagdir = value("tagdir");
        // When a directive has both attributes, tagdir wins and uri is ignored.
        ResolvedLibrary resolved =
            tagdir.empty() ? resolver.ResolveUri(uri, pageFolder) : resolver.ReadTagDirectory(tagdir);
        if (!resolved.library) {
            // Files are named as the web application names them.
            std::string folder = resolver.WebRoot().string() + "/";
            // Each replacement shortens the note, so the repeated search comes to an end.
            for (std::size_t at = resolved.note.find(folder); at != std::string::npos;
                 at = resolved.note.find(folder))
                resolved.note.replace(at, folder.size(), "");
            notes.push_back({prefix, "the tags of \"" + prefix + "\" (" + (tagdir.empty() ? uri : tagdir) +
                                         ") are edited as unknown tags: " + resolved.note});
            continue;
        }
        for (tags::TagDef def : resolved.library->tags) {
            // A tag "out" under the prefix "c" is defined as "c:out".
            def.name = prefix + ":" + def.name;
            definitions.push_back(std::move(def));
        }
    }
    // Called once after the loop, also when no library was found, with the definitions in the
    // order of the directives.
    tags::PageTagDefinitions::Set(std::move(definitions));
    return notes;
}

} // namespace tp::taglib
