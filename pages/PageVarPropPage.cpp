#include "pages/PageVarPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/serverpages.h"

IMPLEMENT_DYNAMIC(CPageVarPropPage, CGridPropPage)

namespace {
// {1667E853-F371-11D2-93ED-0080C84918B2}
constexpr GUID kHelpGUID = {0x1667E853, 0xF371, 0x11D2, {0x93, 0xED, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
} // namespace

CPageVarPropPage::CPageVarPropPage() : CGridPropPage(IDD_SERVERPAGES_PAGE_VARS, 0) {}

GUID CPageVarPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CPageVarPropPage::RegisterControls() {
    AddControl(&m_grid);
}

void CPageVarPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    // Leaving the page, OK and Apply: the other server pages check their names
    // against what was typed here.
    if (pDX->m_bSaveAndValidate)
        m_grid.UpdateNamesList();
    DDX_Control(pDX, IDC_SERVERPAGES_GRID, m_grid);
}
