/*
 * Lets the user choose whether a server page submits to itself or to a URL, and shows the URL's
 * parameters in a grid. DoDataExchange moves the choice between the radio buttons and m_nMode and
 * enables the destination field and the grid to match. m_nModeBaseline holds the choice at load or
 * at the last apply, and a difference between the two marks the page as modified. ApplyChanges
 * leaves the URL case to the base page and removes the destination attribute itself.
 */
#include "pages/ActionDestinationPropPage.h"

#include "framework/ResourceStrings.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "res/resource.h"
#include "res/serverpages.h"

IMPLEMENT_DYNAMIC(CActionDestinationPropPage, CDestinationHrefPropPage)

BEGIN_MESSAGE_MAP(CActionDestinationPropPage, CDestinationHrefPropPage)
ON_BN_CLICKED(IDC_SERVERPAGES_SELF, OnSelfClicked)
ON_BN_CLICKED(IDC_SERVERPAGES_TO_URL, OnURLClicked)
END_MESSAGE_MAP()

namespace {
// {1667E851-F371-11D2-93ED-0080C84918B2}
constexpr GUID kHelpGUID = {0x1667E851, 0xF371, 0x11D2, {0x93, 0xED, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
} // namespace

CActionDestinationPropPage::CActionDestinationPropPage()
    : CDestinationHrefPropPage(IDD_SERVERPAGES_DESTINATION, 0) {}

GUID CActionDestinationPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CActionDestinationPropPage::RegisterControls() {
    CDestinationHrefPropPage::RegisterControls();
    AddControl(&m_grid);
}

BOOL CActionDestinationPropPage::OnInitDialog() {
    BOOL result = CDestinationHrefPropPage::OnInitDialog();
    // A tag with a destination opens in URL mode; without one the member's default, submit to
    // self, stands.
    if (!m_ctrlDestination.GetTagValue().IsEmpty())
        m_nMode = kSubmitToURL;
    // The exchange made during the base call still used the default mode, so a second one sets the
    // radio button and the enabling.
    UpdateData(FALSE);
    ReloadGrid();
    m_nModeBaseline = m_nMode;
    return result;
}

void CActionDestinationPropPage::DoDataExchange(CDataExchange* pDX) {
    CDestinationHrefPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_SUBMIT_GROUP, m_ctrlGroup);
    DDX_Control(pDX, IDC_SERVERPAGES_GRID, m_grid);
    DDX_Radio(pDX, IDC_SERVERPAGES_SELF, m_nMode);
    // This runs in both directions: m_nMode has either just been read from the radio buttons or
    // been set by the caller, so the enabling follows it either way.
    BOOL toURL = m_nMode == kSubmitToURL;
    m_ctrlDestination.EnableWindow(toURL);
    m_grid.EnableWindow(toURL);
}

BOOL CActionDestinationPropPage::OnSetActive() {
    BOOL accepted = CDestinationHrefPropPage::OnSetActive();
    // The destination's parameters are read again each time the page is shown.
    if (accepted && m_nMode == kSubmitToURL)
        ReloadGrid();
    return accepted;
}

void CActionDestinationPropPage::OnSelfClicked() {
    // The exchange is enough here: it reads the new mode and disables the destination field and
    // the grid.
    UpdateData(TRUE);
}

void CActionDestinationPropPage::OnURLClicked() {
    UpdateData(TRUE);
    ReloadGrid();
}

BOOL CActionDestinationPropPage::IsPageModified() {
    return m_nMode != m_nModeBaseline || CDestinationHrefPropPage::IsPageModified();
}

BOOL CActionDestinationPropPage::ApplyChanges(BOOL bApply) {
    BOOL result = TRUE;
    if (m_nMode == kSubmitToURL) {
        result = CDestinationHrefPropPage::ApplyChanges(bApply);
    } else if (m_nMode == kSubmitToSelf && m_nModeBaseline != kSubmitToSelf) {
        if (IHTMLTagPropertySheet* sheet = GetSheet()) {
            CString name = tp::framework::LoadStringOrThrow(IDS_ATTR_QXDESTINATION);
            if (sheet->AttributeIsUsed(name))
                sheet->RemoveAttribute(name);
        }
        m_ctrlDestination.SendMessage(WM_CLEAR);
    }
    // Without bApply, or after a failure, the baseline stays, so a changed mode still counts as
    // modified.
    if (bApply && result)
        m_nModeBaseline = m_nMode;
    return result;
}

void CActionDestinationPropPage::ResizeGrid() {
    // Until DDX_Control has attached both windows there are no rectangles to work from.
    if (!m_grid.GetSafeHwnd() || !m_ctrlGroup.GetSafeHwnd())
        return;
    CRect page;
    GetClientRect(&page);
    CRect group;
    m_ctrlGroup.GetWindowRect(&group);
    ScreenToClient(&group);
    CRect grid;
    m_grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    int groupLeft = group.left;
    int gridLeft = grid.left;
    // The group reaches the page's bottom; the grid keeps inside it by the
    // margin it has on the left.
    m_ctrlGroup.MoveWindow(group.left, group.top, page.Width() - 2 * groupLeft, page.Height() - group.top);
    // With a page of 300 by 200, group left 7 and grid left 14, top 70, the grid becomes 272 wide
    // and 123 high. It ends at 193, which is 7 above the group's bottom.
    m_grid.MoveWindow(grid.left, grid.top, page.Width() - 2 * gridLeft,
                      page.Height() - (gridLeft - groupLeft) - grid.top);
    m_grid.RecalcLayout(-1);
}
