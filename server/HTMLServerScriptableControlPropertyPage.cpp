/*
 * Ties a "server-scriptable" check box to the rule for the element's name. The rule applies only
 * while the sheet has a server page object and the box is checked. The box's state at load is
 * remembered, so a fresh tick can be told from one that was there before.
 */
#include "server/HTMLServerScriptableControlPropertyPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/server.h"

IMPLEMENT_DYNAMIC(CHTMLServerScriptableControlPropertyPage, CHTMLTagPropertyPage)

CHTMLServerScriptableControlPropertyPage::CHTMLServerScriptableControlPropertyPage(UINT nIDTemplate,
                                                                                   UINT nIDCaption)
    : CHTMLTagPropertyPage(nIDTemplate, nIDCaption) {}

void CHTMLServerScriptableControlPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVER_SCRIPTABLE, m_ctrlServerScriptable);
}

void CHTMLServerScriptableControlPropertyPage::RegisterControls() {
    AddControl(&m_ctrlServerScriptable);
}

BOOL CHTMLServerScriptableControlPropertyPage::OnInitDialog() {
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    // Read after the base class call, because that is where the data exchange binds the check box
    // to its window.
    m_bInitialServerScriptable = m_ctrlServerScriptable.GetCheck() == BST_CHECKED;
    return result;
}

bool CHTMLServerScriptableControlPropertyPage::HasServerPage() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet && sheet->GetServerPageObject();
}

BOOL CHTMLServerScriptableControlPropertyPage::IsNewlyServerScriptable() {
    // A box that was checked at load, cleared and checked again does not count as new.
    return HasServerPage() && !m_bInitialServerScriptable && m_ctrlServerScriptable.GetCheck() == BST_CHECKED;
}

void CHTMLServerScriptableControlPropertyPage::SetServerScriptable(BOOL bServerScriptable) {
    CHTMLTagPropertyPage::SetServerScriptable(bServerScriptable);
    // Moving the remembered state along means that after a call with TRUE the element no longer
    // counts as newly scriptable.
    m_bInitialServerScriptable = bServerScriptable;
}

BOOL CHTMLServerScriptableControlPropertyPage::IsValidControlName(const CString& name, UINT* pMsgId) {
    if (!HasServerPage() || m_ctrlServerScriptable.GetCheck() != BST_CHECKED)
        return TRUE;
    // An empty name is refused here with its own message; pMsgId may be null. Other names go to
    // the sheet, which HasServerPage has shown to exist.
    if (name.IsEmpty()) {
        if (pMsgId)
            *pMsgId = IDS_NAME_REQUIRED_SERVER_SCRIPTABLE;
        return FALSE;
    }
    return GetSheet()->IsValidCtrlNameValue(name, pMsgId);
}
