/*
 * Hosts the grid of JSP directives, with buttons to add, delete and move rows; the grid does the
 * editing.
 */
#include "pages/JSPDirPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/jsp.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CJSPDirPropPage, CGridPropPage)

namespace {
// {10F6218B-48D2-11D6-81EF-00C04F794C75}
constexpr GUID kHelpGUID = {0x10F6218B, 0x48D2, 0x11D6, {0x81, 0xEF, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};
} // namespace

CJSPDirPropPage::CJSPDirPropPage()
    : CGridPropPage(IDD_JSP_DIR_PROP_PAGE, IDS_CAPTION_JSP_DIRECTIVES),
      m_grid(this, GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN) {}

GUID CJSPDirPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// The object registered here is the one DoDataExchange attaches to the dialog's window and GetGrid
// returns.
void CJSPDirPropPage::RegisterControls() {
    AddControl(&m_grid);
}

void CJSPDirPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JSP_DIRECTIVES_GRID, m_grid);
}
