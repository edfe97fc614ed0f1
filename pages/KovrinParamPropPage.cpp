#include "pages/KovrinParamPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/components.h"

IMPLEMENT_DYNAMIC(CKovrinParamPropPage, CGridPropPage)

namespace {
// {1667E854-F371-11D2-93ED-0080C84918B2}
constexpr GUID kHelpGUID = {0x1667E854, 0xF371, 0x11D2, {0x93, 0xED, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
} // namespace

CKovrinParamPropPage::CKovrinParamPropPage() : CGridPropPage(IDD_COMPONENTS_KOVRIN_PAGE, 0) {}

GUID CKovrinParamPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CKovrinParamPropPage::RegisterControls() {
    AddControl(&m_grid);
}

void CKovrinParamPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    // The name check of every server page counts the names in the sheet's
    // lists: this grid's names go there before the checks run.
    if (pDX->m_bSaveAndValidate)
        m_grid.UpdateNamesList();
    DDX_Control(pDX, IDC_COMPONENTS_VARS_GRID, m_grid);
}
