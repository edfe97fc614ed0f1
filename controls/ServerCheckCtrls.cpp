/*
 * Two check boxes tied to the sheet's server page object. Both ask the sheet for that object
 * whenever they need it and keep no copy of the answer. The first box shows an element's flag and
 * passes its state on to the page, on load and on click. The second takes its state from whether
 * the object exists, and a click on it creates or removes the object. Clicks reach both through
 * OnChildNotify, and other messages go on to the base class.
 */
#include "controls/ServerCheckCtrls.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/Messages.h"
#include "res/resource.h"
#include "res/server.h"

namespace {

constexpr const char* kServerTrue = "TRUE";

bool SheetHasServerPage(IHTMLTagPropertySheet* sheet) {
    return sheet && sheet->GetServerPageObject();
}

bool IsClick(UINT message, WPARAM wParam) {
    return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
}

} // namespace

// ---- Server-scriptable element ------------------------------------------------

CServerScriptableCheckCtrl::CServerScriptableCheckCtrl()
    : CFlagCheckCtrl(IDS_ATTR_QXSERVERSCRIPTABLE, FALSE) {}

bool CServerScriptableCheckCtrl::HasServerPage() {
    return SheetHasServerPage(GetSheet());
}

BOOL CServerScriptableCheckCtrl::GetFlagState() {
    return HasServerPage() && GetCheck() == BST_CHECKED;
}

// A new element on a page with a server page object counts as having the flag before its tag does,
// so its box starts checked.
BOOL CServerScriptableCheckCtrl::IsAttributeUsed() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (SheetHasServerPage(sheet) && sheet->ForCreate())
        return TRUE;
    return CFlagCheckCtrl::IsAttributeUsed();
}

void CServerScriptableCheckCtrl::LoadFromTag(BOOL) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!SheetHasServerPage(sheet))
        EnableWindow(FALSE);
    // The baseline is what the tag really has. IsAttributeUsed can't supply it, as that answers
    // TRUE for a new element whatever its tag holds.
    m_bBaselineFlag = sheet && sheet->AttributeIsUsed(GetAttributeName());
    BOOL scriptable = IsAttributeUsed();
    ShowChecked(scriptable != FALSE);
    if (CHTMLTagPropertyPage* page = GetPage())
        page->SetServerScriptable(scriptable);
}

BOOL CServerScriptableCheckCtrl::IsModified() {
    // Without a server page object the box is disabled and reads as cleared;
    // the element's own flag must then stay, or an unrelated OK would drop it.
    if (IsControlDisabled())
        return FALSE;
    return CFlagCheckCtrl::IsModified();
}

BOOL CServerScriptableCheckCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (!IsClick(message, wParam))
        return CFlagCheckCtrl::OnChildNotify(message, wParam, lParam, pResult);
    CHTMLTagPropertyPage* page = GetPage();
    if (page) {
        // The sheet's state follows the box; the page's initial state stays.
        page->CHTMLTagPropertyPage::SetServerScriptable(GetCheck() == BST_CHECKED);
        // Sent after the state is set, so a page handler for this command already finds the new
        // one.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SERVER_SCRIPTABLE, BN_CLICKED), 0);
    }
    // TRUE ends the handling of the original click; the page has had its own command above.
    return TRUE;
}

// ---- Server event model of the page ---------------------------------------------

CEventModelCheckCtrl::CEventModelCheckCtrl() : CValueCheckCtrl(IDS_ATTR_QXSSEVTMODEL) {}

bool CEventModelCheckCtrl::HasServerPage() {
    return SheetHasServerPage(GetSheet());
}

// The state passed in is ignored: the value depends on the server page object alone.
CString CEventModelCheckCtrl::GetValueForState(int) {
    return HasServerPage() ? CString(kServerTrue) : CString();
}

int CEventModelCheckCtrl::GetDefaultState() {
    return HasServerPage() ? 1 : 0;
}

// The base call comes first because the page is told what the box shows afterwards.
void CEventModelCheckCtrl::SetControlValue(const char* value) {
    CValueCheckCtrl::SetControlValue(value);
    if (CHTMLTagPropertyPage* page = GetPage())
        page->SetServerScriptable(GetCheck() == BST_CHECKED);
}

// The tag's attribute is not read here; the object's existence alone gives the baseline and the
// box.
void CEventModelCheckCtrl::LoadFromTag(BOOL) {
    m_strBaseline = HasServerPage() ? CString(kServerTrue) : CString();
    SetControlValue(m_strBaseline);
}

BOOL CEventModelCheckCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (!IsClick(message, wParam))
        return CValueCheckCtrl::OnChildNotify(message, wParam, lParam, pResult);
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return FALSE;
    if (GetCheck() == BST_CHECKED)
        (void)sheet->CreateServerPageObject();
    else if (FAILED(sheet->RemoveServerPageObject()))
        ShowChecked(true);
    // The page's own handlers for the box run as well.
    return FALSE;
}
