#include "app/OpenedPage.h"

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/doc/PageFile.h"

#include <cctype>
#include <filesystem>

namespace tagprops::app {

namespace fs = std::filesystem;

bool IsJspPage(const std::string& page) {
    std::string extension = fs::path(page).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".jsp" || extension == ".jspf";
}

OpenedPage::OpenedPage() = default;

OpenedPage::~OpenedPage() {
    tp::doc::HostContext::Reset();
}

std::optional<Failure> OpenedPage::Open(const Options& options) {
    tp::doc::PageText page = tp::doc::PageFile::Read(options.page);
    if (!page.result)
        return Failure{kExitFileError, "tagprops: " + page.result.Reason()};
    bool jsp = options.target ? *options.target == "jsp" : IsJspPage(options.page);
    m_doc = com::MakeComObject<CQXHTMLDoc>(std::move(page.text), fs::path(options.page),
                                           jsp ? tp::tree::Markup::Jsp : tp::tree::Markup::Html);
    ElementChoice choice = ChooseElement(options, m_doc->Tree());
    if (!choice.node)
        return Failure{kExitUsageError, "tagprops: " + choice.error};
    m_node = *choice.node;
    tp::doc::HostContext::SetCurrentDocument(m_doc.Get());
    tp::doc::HostContext::SetTargetType(jsp ? tp::doc::kJspTarget : "");
    return std::nullopt;
}

std::string OpenedPage::CurrentText() const {
    return m_doc->CurrentText();
}

bool OpenedPage::Changed() const {
    return m_doc->Tree().isEdited() && CurrentText() != m_doc->FileText();
}

std::optional<Failure> OpenedPage::Save(const std::string& path) {
    std::string text = m_doc->CurrentText();
    tp::doc::FileResult result = tp::doc::PageFile::Save(path, text);
    if (!result)
        return Failure{kExitFileError, "tagprops: " + result.Reason()};
    m_doc->NoteSaved(std::move(text));
    return std::nullopt;
}

} // namespace tagprops::app
