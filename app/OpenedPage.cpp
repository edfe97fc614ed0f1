#include "app/OpenedPage.h"

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/doc/PageFile.h"
#include "platform/text/Ascii.h"

#include <cctype>
#include <filesystem>

namespace tagprops::app {

namespace fs = std::filesystem;

bool IsJspPage(const std::string& page) {
    const std::string extension = tp::ascii::Lower(fs::path(page).extension().string());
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
    m_originalText = page.text;
    m_doc = com::MakeComObject<CQXHTMLDoc>(std::move(page.text), fs::path(options.page));
    ElementChoice choice = ChooseElement(options, m_doc->Tree());
    if (!choice.node)
        return Failure{kExitUsageError, "tagprops: " + choice.error};
    m_node = *choice.node;
    tp::doc::HostContext::SetCurrentDocument(m_doc.Get());
    bool jsp = options.target ? *options.target == "jsp" : IsJspPage(options.page);
    tp::doc::HostContext::SetTargetType(jsp ? tp::doc::kJspTarget : "");
    return std::nullopt;
}

std::string OpenedPage::CurrentText() const {
    return m_doc->CurrentText();
}

bool OpenedPage::Changed() const {
    return CurrentText() != m_originalText;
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
