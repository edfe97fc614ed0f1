/*
 * Moves a page's bound controls between the element and the dialog. Opening the dialog registers
 * the controls once, then initialises and loads each of them; idle updates keep the page's
 * modified flag in step with them. OK and Apply both run ApplyChanges, which checks the controls,
 * asks the sheet and only then writes the modified ones. With a sheet, the final step is left to
 * FinishWrite; without one it follows at once. The element itself is reached through GetSheet,
 * which can return null, so the accessors here fall back to an empty string, FALSE or null.
 */
#include "framework/HTMLTagPropertyPage.h"

#include "framework/AttributeCtrl.h"
#include "framework/HTMLTagPropertyPageList.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/ui/QXMessageBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CHTMLTagPropertyPage, CPropertyPageHelp)

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

namespace {

// A control the focus cannot go to: disabled, or an edit that is read-only.
bool CannotTakeFocus(CWnd* wnd) {
    if (!wnd->IsWindowEnabled())
        return true;
    // The class is tested first because the ES_READONLY bit has this meaning only for edit
    // controls; other window classes use the same bit for styles of their own.
    return wnd->GetClassName().CompareNoCase("EDIT") == 0 && (wnd->GetStyle() & ES_READONLY) != 0;
}

// Keeps the parse-tree item referenced while a page loads or writes.
class ItemHold {
public:
    explicit ItemHold(IQXHtmlItem* item) : m_item(item) {}

private:
    // The smart pointer takes a reference for the lifetime of the hold. It accepts null, so a page
    // without a sheet can use it too.
    CComPtr<IQXHtmlItem> m_item;
};

} // namespace

CHTMLTagPropertyPage::CHTMLTagPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPageHelp(nIDTemplate, nIDCaption), m_pControls(std::make_unique<CPtrList>()) {}

CHTMLTagPropertyPage::~CHTMLTagPropertyPage() = default;

BOOL CHTMLTagPropertyPage::IsPageModified() {
    // The list is read directly and not through GetControls, so asking does not register the
    // controls of a page that has not been opened.
    for (POSITION pos = m_pControls->GetHeadPosition(); pos;) {
        if (static_cast<CAttributeCtrl*>(m_pControls->GetNext(pos))->IsModified())
            return TRUE;
    }
    return FALSE;
}

void CHTMLTagPropertyPage::UpdateModifiedState() {
    BOOL modified = IsPageModified();
    // Quiet when nothing changed: the sheet hears only of a real change.
    if (modified != IsModified())
        SetModified(modified);
}

CString CHTMLTagPropertyPage::GetPageCaption() {
    UINT id = GetCaptionID();
    if (id == kNoId) {
        IHTMLTagPropertySheet* sheet = GetSheet();
        return sheet ? sheet->GetTagName() : CString();
    }
    return LoadStringOrThrow(id);
}

CString CHTMLTagPropertyPage::GetTabCaption() {
    if (UINT id = GetCaptionID(); id != kNoId)
        return LoadStringOrThrow(id);
    CPropertyPage::SetCaption("");
    CString title = CPropertyPage::GetCaption();
    // With no caption string and no title left, this class's GetPageCaption supplies the sheet's
    // tag name.
    return title.IsEmpty() ? GetPageCaption() : title;
}

UINT CHTMLTagPropertyPage::GetCaptionID() {
    return kNoId;
}

void CHTMLTagPropertyPage::OnIdleUpdate() {
    UpdateModifiedState();
}

BOOL CHTMLTagPropertyPage::IsNewlyServerScriptable() {
    return FALSE;
}

void CHTMLTagPropertyPage::SetServerScriptable(BOOL bServerScriptable) {
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->SetServerScriptable(bServerScriptable);
}

BOOL CHTMLTagPropertyPage::GetServerScriptable() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetServerScriptable() : FALSE;
}

BOOL CHTMLTagPropertyPage::IsValidControlName(const CString&, UINT*) {
    return TRUE;
}

UINT CHTMLTagPropertyPage::GetDefaultNameID() {
    return kNoId;
}

void CHTMLTagPropertyPage::SetDefaultControlName() {}

CString CHTMLTagPropertyPage::GetDestination() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetDestination() : CString();
}

BOOL CHTMLTagPropertyPage::ApplyChanges(BOOL bApply) {
    if (!UpdateData(TRUE))
        return FALSE;
    IHTMLTagPropertySheet* sheet = GetSheet();
    BOOL forCreate = sheet && sheet->ForCreate();

    bool somethingToWrite = false;
    for (POSITION pos = m_pControls->GetHeadPosition(); pos;) {
        auto* control = static_cast<CAttributeCtrl*>(m_pControls->GetNext(pos));
        // While an element is being created, unmodified controls are checked as well, so a missing
        // required value is noticed even if the user touched nothing.
        if (!forCreate && !control->IsModified())
            continue;
        if (!control->CheckValid(this))
            return FALSE;
        if (control->RequiresValue() && control->GetControlValue().IsEmpty()) {
            CString message;
            message.Format(IDS_ATTRIBUTE_HAS_NO_VALUE, static_cast<const char*>(control->GetAttributeName()));
            // Yes returns the user to the field and stops the pass. Any other answer accepts the
            // empty value, and checking goes on with the next control.
            if (QXMessageBox(message, kNoId, MB_YESNO | MB_ICONEXCLAMATION, 0) == IDYES) {
                control->ActivateAndFocus(this);
                return FALSE;
            }
        }
        somethingToWrite = true;
    }
    // A page with nothing to write succeeds without involving the sheet. In create mode any
    // control sets the flag, so AboutToSave and PageWritten run even if no control was modified.
    if (!somethingToWrite)
        return TRUE;
    // Asked after every control has passed and before the first SaveToTag, so a refusal from a
    // control or from the sheet comes before this page has written anything.
    if (sheet && !sheet->AboutToSave(bApply))
        return FALSE;

    ItemHold hold(GetIQXHtmlItem());
    for (POSITION pos = m_pControls->GetHeadPosition(); pos;) {
        auto* control = static_cast<CAttributeCtrl*>(m_pControls->GetNext(pos));
        if (control->IsModified())
            control->SaveToTag();
    }
    // Within the sheet's pass the controls keep what the user entered until
    // every page has written: a failed pass is rolled back, and the controls
    // must still hold the edits then.
    if (sheet)
        sheet->PageWritten(this, bApply);
    else
        FinishWrite(bApply);
    return TRUE;
}

void CHTMLTagPropertyPage::FinishWrite(BOOL bApply) {
    // Only an Apply reloads, because the dialog stays open afterwards. The controls are not
    // initialised a second time, and the reload comes before the sheet is told through Saved.
    if (bApply)
        LoadControls(FALSE, FALSE);
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->Saved(bApply);
}

BOOL CHTMLTagPropertyPage::CanBeBound() {
    return TRUE;
}

void CHTMLTagPropertyPage::AddControl(CAttributeCtrl* pControl) {
    if (pControl)
        m_pControls->AddTail(pControl);
}

IHTMLTagPropertySheet* CHTMLTagPropertyPage::GetSheet() {
    // A sheet given through SetSheet wins. Otherwise the parent window is tried, and the cast
    // gives null when that window is not a sheet of this kind.
    if (m_pSheet)
        return m_pSheet;
    return dynamic_cast<IHTMLTagPropertySheet*>(GetParent());
}

IQXHtmlItem* CHTMLTagPropertyPage::GetIQXHtmlItem() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetIQXHtmlItem() : nullptr;
}

void CHTMLTagPropertyPage::SetPageCaption(const char* caption) {
    m_strCaption = caption ? caption : "";
    SetCaption(m_strCaption);
    if (GetSafeHwnd())
        SetWindowText(m_strCaption);
    CWnd* sheetWnd = GetParent();
    // The stored caption is already updated here; only the visible tab needs an existing sheet
    // window.
    if (!sheetWnd || !sheetWnd->GetSafeHwnd())
        return;
    HWND tab = reinterpret_cast<HWND>(sheetWnd->SendMessage(PSM_GETTABCONTROL));
    if (!tab)
        return;
    int index = 0;
    if (IHTMLTagPropertySheet* sheet = GetSheet()) {
        int found = sheet->GetPropertyPageList()->IndexOf(this);
        // IndexOf gives -1 for a page that is not in the list; the first tab is then used, as it
        // is when there is no sheet.
        index = found < 0 ? 0 : found;
    }
    TCITEM item{};
    // Only the text is marked as valid, so the tab keeps its image and data. The cast below is
    // needed because the structure also serves for reading text back; setting an item does not
    // write to the string.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(static_cast<const char*>(m_strCaption));
    ::SendMessage(tab, TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void CHTMLTagPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageHelp::DoDataExchange(pDX);
}

CPtrList* CHTMLTagPropertyPage::GetControls() {
    if (!m_bControlsRegistered) {
        // Set before the call, so that a RegisterControls which itself reaches GetControls, for
        // example through FindControl, gets the list as it stands instead of registering again.
        m_bControlsRegistered = true;
        RegisterControls();
    }
    return m_pControls.get();
}

CAttributeCtrl* CHTMLTagPropertyPage::FindControl(UINT nAttributeID, const CAttributeCtrl* except) {
    CPtrList* controls = GetControls();
    for (POSITION pos = controls ? controls->GetHeadPosition() : nullptr; pos;) {
        auto* control = static_cast<CAttributeCtrl*>(controls->GetNext(pos));
        if (control && control != except && control->GetAttributeNameID() == nAttributeID)
            return control;
    }
    return nullptr;
}

BOOL CHTMLTagPropertyPage::OnInitDialog() {
    CPropertyPageHelp::OnInitDialog();
    // The controls must be in the list before LoadControls, which walks the list without
    // registering anything.
    GetControls();
    LoadControls(TRUE, TRUE);
    return TRUE;
}

void CHTMLTagPropertyPage::LoadControls(BOOL bUpdateControl, BOOL bInit) {
    ItemHold hold(GetIQXHtmlItem());
    // A counter and not a flag, so that a load started inside another keeps IsLoading true until
    // the outer one ends. The guard below lowers it on every way out, including an exception.
    ++m_nLoading;
    struct Done {
        int& loading;
        ~Done() { --loading; }
    } done{m_nLoading};
    for (POSITION pos = m_pControls->GetHeadPosition(); pos;) {
        auto* control = static_cast<CAttributeCtrl*>(m_pControls->GetNext(pos));
        // Initialising comes before loading, so the control is set up when its value arrives.
        // NoteLoaded comes last, once the value is in place.
        if (bInit)
            control->InitControl();
        control->LoadFromTag(bUpdateControl);
        control->NoteLoaded();
    }
}

void CHTMLTagPropertyPage::OnOK() {
    // When the checks or the write fail, the base class is not called.
    if (ApplyChanges(FALSE))
        CPropertyPageHelp::OnOK();
}

BOOL CHTMLTagPropertyPage::OnApply() {
    return ApplyChanges(TRUE);
}

BOOL CHTMLTagPropertyPage::OnSetActive() {
    BOOL accepted = CPropertyPageHelp::OnSetActive();
    if (!accepted)
        return accepted;
    CWnd* first = nullptr;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        if (child->GetStyle() & WS_TABSTOP) {
            first = child;
            break;
        }
    }
    // Nothing to do when the page has no tab stop or when its first one can take the focus.
    if (!first || !CannotTakeFocus(first))
        return accepted;
    for (CWnd* next = GetNextDlgTabItem(first); next && next != first; next = GetNextDlgTabItem(next)) {
        if (!CannotTakeFocus(next)) {
            // Posted and not sent, so that the move happens after the activation in progress has
            // finished setting the focus. TRUE says that the first parameter is a window handle.
            PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), TRUE);
            break;
        }
    }
    return accepted;
}
