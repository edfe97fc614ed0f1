#include "app/OpenedPage.h"

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "app/UnifiedDiff.h"
#include "host/design/CDesignDocument.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/doc/PageFile.h"
#include "host/styles/IStyleEditor.h"
#include "host/taglib/TagLibraryResolver.h"
#include "host/tags/PageTagDefinitions.h"
#include "platform/text/Ascii.h"

#include <cctype>
#include <filesystem>

namespace tagprops::app {

namespace fs = std::filesystem;

bool IsJspPage(const std::string& page) {
    const std::string extension = tp::ascii::Lower(fs::path(page).extension().string());
    return extension == ".jsp" || extension == ".jspf";
}

namespace {

// Show and a run that prints its diff only look at the page: nothing they do saves it.
bool OnlyLooksAtThePage(const Options& options) {
    return options.command == Command::Show || (options.command == Command::Run && options.diff);
}

} // namespace

OpenedPage::OpenedPage() = default;

OpenedPage::~OpenedPage() {
    tp::doc::HostContext::Reset();
}

std::optional<Failure> OpenedPage::Open(const Options& options) {
    if (auto failure = Read(options))
        return failure;
    ElementChoice choice = ChooseElement(options, m_doc->Tree());
    if (!choice.node)
        return Failure{kExitUsageError, "tagprops: " + choice.error};
    m_node = *choice.node;
    // A library that cannot be read is worth a note when its tag is the one being edited.
    std::string_view tagName =
        m_doc->Tree().isTag(m_node) ? m_doc->Tree().tagName(m_node) : std::string_view();
    m_openNotes.clear();
    for (const tp::taglib::LibraryNote& note : m_libraryNotes)
        if (tagName.starts_with(note.prefix + ":"))
            m_openNotes.push_back(note.text);
    return std::nullopt;
}

std::optional<Failure> OpenedPage::Read(const Options& options) {
    tp::styles::RegisterStyleEditorClass();
    CDesignDocument::RegisterDocumentClass();
    bool jsp = options.target ? *options.target == "jsp" : IsJspPage(options.page);
    tp::tree::Markup markup = jsp ? tp::tree::Markup::Jsp : tp::tree::Markup::Html;
    std::optional<tp::tree::SourceText> text;
    std::string bytes; // to be decoded
    m_viewOnly = OnlyLooksAtThePage(options);
    if (m_viewOnly) {
        // A large page is mapped, not copied; in an encoding other than UTF-8 it is decoded as usual.
        tp::doc::PageView view = tp::doc::PageFile::View(options.page);
        if (!view.result)
            return Failure{kExitFileError, "tagprops: " + view.result.Reason()};
        if (std::optional<tp::doc::PageEncoding> same =
                tp::doc::PageEncoding::Unchanged(view.bytes.view(), markup)) {
            m_encoding = std::move(*same);
            text = std::move(view.bytes);
        } else {
            bytes = std::string(view.bytes.view());
        }
    } else {
        tp::doc::PageText page = tp::doc::PageFile::Read(options.page);
        if (!page.result)
            return Failure{kExitFileError, "tagprops: " + page.result.Reason()};
        m_stamp = page.stamp;
        bytes = std::move(page.text);
    }
    if (!text) {
        tp::doc::DecodedPage decoded = tp::doc::PageEncoding::Decode(std::move(bytes), markup);
        if (!decoded.result)
            return Failure{kExitFileError, "tagprops: Cannot open \"" + options.page +
                                               "\": " + decoded.result.Reason() + "."};
        m_encoding = decoded.encoding;
        text = std::move(decoded.text);
    }
    m_doc = com::MakeComObject<CQXHTMLDoc>(std::move(*text), fs::path(options.page), markup);
    tp::doc::HostContext::SetCurrentDocument(m_doc.Get());
    tp::doc::HostContext::SetTargetType(jsp ? tp::doc::kJspTarget : "");
    if (options.site)
        tp::doc::HostContext::SetSiteRoot(*options.site);
    // The tags of the page's tag libraries are known from their descriptors.
    m_openNotes.clear();
    m_libraryNotes.clear();
    if (!jsp) {
        tp::tags::PageTagDefinitions::Set({});
        return std::nullopt;
    }
    m_libraryNotes = tp::taglib::LoadPageTagLibraries(m_doc->Tree(), fs::path(options.page),
                                                      options.site ? fs::path(*options.site) : fs::path());
    return std::nullopt;
}

std::string OpenedPage::CurrentText() const {
    // The editor stores the server data of the page in it before the text is saved.
    m_doc->StoreServerData();
    return m_doc->CurrentText();
}

std::string OpenedPage::Diff(const std::string& path) const {
    if (!Changed())
        return {};
    return UnifiedDiff(m_doc->FileText(), CurrentText(), path, path);
}

bool OpenedPage::Changed() const {
    // The server data first: in the design view the sheet changes only the
    // page's model, which reaches the tree when it is stored.
    m_doc->StoreServerData();
    return m_doc->Tree().isEdited() && CurrentText() != m_doc->FileText();
}

std::optional<Failure> OpenedPage::Save(const std::string& path, bool overwrite) {
    m_changedOnDisk = false;
    m_saveNotes.clear();
    if (m_viewOnly)
        return Failure{kExitFileError,
                       "tagprops: Cannot save \"" + path +
                           "\": the page was opened only to be looked at. The page was not changed."};
    std::string text = CurrentText();
    tp::doc::EncodedPage encoded = m_encoding.Encode(text);
    if (!encoded.result)
        return Failure{kExitFileError, "tagprops: Cannot save \"" + path + "\": " + encoded.result.Reason() +
                                           ". The page was not changed."};
    tp::doc::FileResult result = tp::doc::PageFile::Save(path, encoded.bytes, overwrite ? nullptr : &m_stamp);
    if (!result) {
        m_changedOnDisk = result.IsChangedOnDisk();
        return Failure{kExitFileError, "tagprops: " + result.Reason()};
    }
    if (overwrite) {
        // Later saves compare with the file this one wrote.
        tp::doc::PageText written = tp::doc::PageFile::Read(path);
        m_stamp = written.stamp;
    }
    m_saveNotes = result.Notes();
    m_doc->NoteSaved(std::move(text));
    return std::nullopt;
}

} // namespace tagprops::app
