#pragma once
// The sheet for the chosen element, built as the editor builds it (source view:
// the tree item with the element's content as inner text; design view: the
// browser element and document), with the callbacks that follow its writes.

#include "app/ElementHandles.h"
#include "app/Failure.h"
#include "host/components/ComponentServers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CHTMLTagPropertySheet;

namespace tagprops::app {

class OpenedPage;
struct Options;

class SheetRun {
public:
    SheetRun(const Options& options, OpenedPage& page);
    ~SheetRun();
    SheetRun(const SheetRun&) = delete;
    SheetRun& operator=(const SheetRun&) = delete;

    [[nodiscard("the sheet may not have been built")]] std::optional<Failure> Build();
    // Runs the sheet modally on the current display; result is IDOK or IDCANCEL.
    [[nodiscard("the sheet may have failed")]] std::optional<Failure> DoModal(int& result);

    // Called after every write the sheet reports (edit saves the page there).
    void SetAfterWrite(std::function<void()> afterWrite) { m_afterWrite = std::move(afterWrite); }

    CHTMLTagPropertySheet& Sheet() { return *m_sheet; }
    // How many writes the sheet reported.
    int Writes() const { return m_writes; }
    // Set when the element's content could not be put into the page.
    const std::string& SyncError() const { return m_syncError; }

private:
    static void OnSaved(int bApply, void* pContext);
    static int OnAboutToSave(int bApply, void* pContext);
    void SyncInnerText();
    std::optional<Failure> CheckHasPages() const;

    const Options& m_options;
    OpenedPage& m_page;
    // The component servers of the page's web application and of the user's
    // settings, read at most once while the sheet is open.
    tp::components::ComponentServers m_servers;
    tp::components::ComponentServersScope m_serversScope;
    ElementHandles m_handles; // outlives the sheet, which holds references of its own
    std::unique_ptr<CHTMLTagPropertySheet> m_sheet;
    std::string m_innerText;      // handed to the sheet
    std::string m_sheetInnerText; // the sheet's copy as last put into the page
    std::string m_syncError;
    std::function<void()> m_afterWrite;
    int m_writes = 0;
};

} // namespace tagprops::app
