/*
 * Shows a link's arguments in a grid and reloads them when the sheet's destination differs from
 * the one last loaded. OnInitDialog records the first destination, and later exchanges towards the
 * dialog compare against it.
 */
#include "pages/LinkParamPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/serverpages.h"

IMPLEMENT_DYNAMIC(CLinkParamPropPage, CGridPropPage)

namespace {
// {BDA35592-5CAE-11D4-80C2-00C04F794C75}
constexpr GUID kHelpGUID = {0xBDA35592, 0x5CAE, 0x11D4, {0x80, 0xC2, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};
} // namespace

CLinkParamPropPage::CLinkParamPropPage() : CGridPropPage(IDD_SERVERPAGES_LINK_PARAMS, 0) {}

GUID CLinkParamPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CLinkParamPropPage::RegisterControls() {
    AddControl(&m_grid);
}

BOOL CLinkParamPropPage::OnInitDialog() {
    BOOL result = CGridPropPage::OnInitDialog();
    m_strLastDestination = GetDestination();
    // Set last, so that exchanges during the dialog's setup do not compare the destination with a
    // still empty m_strLastDestination and load the grid again.
    m_bInitialized = TRUE;
    return result;
}

void CLinkParamPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_GRID, m_grid);
    if (pDX->m_bSaveAndValidate || !m_bInitialized)
        return;
    // A destination changed on the Hyperlink page since this page was loaded.
    CString destination = GetDestination();
    if (destination == m_strLastDestination)
        return;
    m_grid.LoadFromTag(TRUE);
    m_strLastDestination = destination;
}
