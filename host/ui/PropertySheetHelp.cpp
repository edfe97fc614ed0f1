/*
 * Runs a property sheet whose standard buttons depend on overridable yes/no methods. DoModal turns
 * the answers for Help and Apply into header flags before the window exists, while OnInitDialog
 * hides Cancel once the button is there. A click on Help reaches OnHelp, which gets the topic from
 * GetGuidForCurrentPage and hands it to the display as text.
 */
#include "host/ui/PropertySheetHelp.h"

#include "host/ui/PropertyPageHelp.h"
#include "platform/mfc/Display.h"

IMPLEMENT_DYNAMIC(CPropertySheetHelp, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropertySheetHelp, CPropertySheet)
ON_COMMAND(IDHELP, OnHelp)
END_MESSAGE_MAP()

CPropertySheetHelp::CPropertySheetHelp(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

void CPropertySheetHelp::AddPage(CPropertyPageHelp* pPage) {
    CPropertySheet::AddPage(pPage);
}

int CPropertySheetHelp::DoModal() {
    // The buttons are made with the sheet's window, before OnInitDialog.
    if (ShowHelpButton())
        m_psh.dwFlags |= PSH_HASHELP;
    if (!ShowApplyButton())
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    return CPropertySheet::DoModal();
}

BOOL CPropertySheetHelp::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    if (!ShowCancelButton()) {
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->ShowWindow(SW_HIDE);
    }
    return result;
}

BOOL CPropertySheetHelp::ShowButtonsOnBottom() {
    return TRUE;
}
BOOL CPropertySheetHelp::ShowApplyButton() {
    return TRUE;
}
BOOL CPropertySheetHelp::ShowCancelButton() {
    return TRUE;
}
BOOL CPropertySheetHelp::ShowHelpButton() {
    return TRUE;
}

GUID CPropertySheetHelp::GetGuidForCurrentPage() {
    // The cast gives null both without an active page and for a page of another class, and OnHelp
    // then shows nothing.
    auto* page = dynamic_cast<CPropertyPageHelp*>(GetActivePage());
    return page ? page->GetPageHelpGUID() : GUID_NULL;
}

void CPropertySheetHelp::OnHelp() {
    GUID guid = GetGuidForCurrentPage();
    if (guid == GUID_NULL)
        return;
    mfc::ShowHelp(GetSafeHwnd(), com::GuidToString(guid));
}
