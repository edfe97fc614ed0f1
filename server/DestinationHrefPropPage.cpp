/*
 * Joins a destination edit to the argument grid beneath it: when the text really changes, the grid
 * is reloaded and can ask this page for the new destination through GetDestination.
 * m_strLastDestination holds the text last seen and filters out change notices that bring nothing
 * new.
 */
#include "server/DestinationHrefPropPage.h"

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "res/resource.h"
#include "res/serverpages.h"
#include "server/DestinationURL.h"

IMPLEMENT_DYNAMIC(CDestinationHrefPropPage, CGridPropPage)

BEGIN_MESSAGE_MAP(CDestinationHrefPropPage, CGridPropPage)
ON_EN_CHANGE(IDC_SERVERPAGES_DESTINATION, OnDestinationChange)
END_MESSAGE_MAP()

namespace {
// The picker offers pages to choose from.
constexpr int kPagePickerMode = 1;
} // namespace

CDestinationHrefPropPage::CDestinationHrefPropPage(UINT nIDTemplate, UINT nIDCaption)
    : CGridPropPage(nIDTemplate, nIDCaption), m_ctrlDestination(IDS_ATTR_QXDESTINATION, kPagePickerMode) {}

void CDestinationHrefPropPage::RegisterControls() {
    AddControl(&m_ctrlDestination);
}

BOOL CDestinationHrefPropPage::OnInitDialog() {
    return CGridPropPage::OnInitDialog();
}

void CDestinationHrefPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_DESTINATION, m_ctrlDestination);
    if (pDX->m_bSaveAndValidate)
        m_strLastDestination = m_ctrlDestination.GetControlValue();
}

CString CDestinationHrefPropPage::GetDestination() {
    // The handle is tested first because asking whether a window is enabled needs a window.
    if (!m_ctrlDestination.GetSafeHwnd() || !m_ctrlDestination.IsWindowEnabled())
        return CString();
    return DestinationURL(m_ctrlDestination.GetCurrentPageDirectory(), m_ctrlDestination.GetControlValue());
}

void CDestinationHrefPropPage::ReloadGrid() {
    // The cast finds the attribute side of the grid, which has LoadFromTag; a grid without that
    // side or without a window is left alone.
    if (auto* control = dynamic_cast<CAttributeCtrl*>(GetGrid()); control && GetGrid()->GetSafeHwnd())
        control->LoadFromTag(TRUE);
}

void CDestinationHrefPropPage::OnDestinationChange() {
    CString value = m_ctrlDestination.GetControlValue();
    if (value == m_strLastDestination)
        return;
    // The text is remembered even while loading, so a later notice with the same text does not
    // reload the grid.
    m_strLastDestination = value;
    // While the page loads, the grid loads after the edit on its own.
    if (!IsLoading())
        ReloadGrid();
}
