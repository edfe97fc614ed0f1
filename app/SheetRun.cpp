#include "app/SheetRun.h"

#include "app/CommandLine.h"
#include "app/OpenedPage.h"
#include "host/components/UserSettings.h"
#include "host/doc/CQXHTMLDoc.h"
#include "platform/mfc/MessageLoop.h"
#include "sheet/HTMLTagPropertySheet.h"

#include <filesystem>

namespace tagprops::app {

SheetRun::SheetRun(const Options& options, OpenedPage& page)
    : m_options(options), m_page(page), m_servers(options.page, tp::components::ComponentServersFile()),
      m_serversScope(m_servers) {}

SheetRun::~SheetRun() = default;

std::optional<Failure> SheetRun::Build() {
    std::string error;
    std::string fullPath = std::filesystem::absolute(m_options.page).string();
    try {
        if (m_options.design) {
            if (!m_handles.MakeDesign(m_page.Doc(), m_page.Node(), error))
                return Failure{m_handles.NotAnElement() ? kExitUsageError : kExitFileError,
                               "tagprops: " + error};
            m_sheet = std::make_unique<CHTMLTagPropertySheet>(
                m_handles.Element(), m_handles.Document(), fullPath.c_str(), m_options.buttons, nullptr,
                &SheetRun::OnSaved, &SheetRun::OnAboutToSave, this, m_options.create, nullptr);
            return CheckHasPages();
        }
        if (!m_handles.MakeSource(m_page.Doc(), m_page.Node(), error))
            return Failure{kExitFileError, "tagprops: " + error};
        // The editor hands the sheet the element's content as source text; the
        // sheet keeps its own copy, which goes back into the page after each write.
        m_innerText = m_page.Doc().Tree().innerSource(m_page.Node());
        m_sheet = std::make_unique<CHTMLTagPropertySheet>(
            m_handles.Item(), fullPath.c_str(), m_options.buttons, nullptr, &SheetRun::OnSaved,
            &SheetRun::OnAboutToSave, this, m_options.create, m_innerText.c_str(), FALSE,
            m_options.fromScriptEditor, m_handles.TreeExpert());
        m_sheetInnerText = static_cast<LPCTSTR>(m_sheet->GetInnerText());
    } catch (const std::exception& e) {
        return Failure{kExitFileError,
                       "tagprops: the sheet could not be built: " + mfc::DescribeEscapedException(e)};
    }
    return CheckHasPages();
}

// The editor asks whether an element has pages before it opens a sheet; a
// sheet without any could not be shown.
std::optional<Failure> SheetRun::CheckHasPages() const {
    if (m_sheet->GetPageCount() > 0)
        return std::nullopt;
    std::string tagName = static_cast<LPCTSTR>(m_sheet->GetTagName());
    return Failure{kExitUsageError,
                   "tagprops: the " + tagName + " element: no property pages for this kind of element yet"};
}

std::optional<Failure> SheetRun::DoModal(int& result) {
    try {
        result = static_cast<int>(m_sheet->DoModal());
    } catch (const std::exception& e) {
        return Failure{kExitFileError, "tagprops: the sheet failed: " + mfc::DescribeEscapedException(e)};
    }
    return std::nullopt;
}

void SheetRun::OnSaved(int bApply, void* pContext) {
    auto* run = static_cast<SheetRun*>(pContext);
    ++run->m_writes;
    run->SyncInnerText();
    if (run->m_afterWrite)
        run->m_afterWrite();
}

int SheetRun::OnAboutToSave(int bApply, void* pContext) {
    return TRUE;
}

// In the source view SetInnerText changes only the sheet's copy; the editor
// puts it into the page when a page changed it. The copy is a C string: content
// holding a NUL byte reaches the sheet cut short, so a copy the sheet left
// alone never goes back into the page.
void SheetRun::SyncInnerText() {
    if (m_options.design)
        return;
    std::string inner = static_cast<LPCTSTR>(m_sheet->GetInnerText());
    if (inner == m_sheetInnerText)
        return;
    if (inner != m_page.Doc().Tree().innerSource(m_page.Node()) &&
        !m_page.Doc().Tree().replaceContent(m_page.Node(), inner)) {
        m_syncError = "the element's content could not be replaced";
        return;
    }
    m_sheetInnerText = std::move(inner);
}
} // namespace tagprops::app
