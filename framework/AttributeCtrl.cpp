/*
 * Supplies the default behavior for a control that edits one attribute. LoadFromTag reads the tag
 * into m_strBaseline and the window, NoteLoaded then records what the window really shows,
 * IsModified compares against both, and SaveToTag writes or removes the attribute. When HasValue
 * is FALSE the control is a flag, and its mere presence is loaded, compared and saved instead.
 * Access to the tag goes through the sheet, which GetSheet finds by way of the page and caches.
 */
#include "framework/AttributeCtrl.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/ui/QXMessageBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertySheet.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

CAttributeCtrl::CAttributeCtrl(UINT nAttributeID) : m_nAttributeID(nAttributeID) {}

CAttributeCtrl::~CAttributeCtrl() = default;

BOOL CAttributeCtrl::HasValue() {
    return TRUE;
}

// A control built without an attribute id throws here, so code that walks over mixed controls has
// to catch the exception, as the attribute grid does.
CString CAttributeCtrl::GetAttributeName() {
    UINT id = GetAttributeNameID();
    if (id == kNoId)
        AfxThrowResourceException();
    return LoadStringOrThrow(id);
}

UINT CAttributeCtrl::GetAttributeNameID() {
    return m_nAttributeID;
}

BOOL CAttributeCtrl::EditsTagName() {
    return FALSE;
}

CString CAttributeCtrl::GetControlValue() {
    CString value;
    if (CWnd* wnd = GetControlWnd())
        wnd->GetWindowText(value);
    if (TrimsValue())
        value.Trim();
    return value;
}

BOOL CAttributeCtrl::TrimsValue() {
    return TRUE;
}

void CAttributeCtrl::SetControlValue(const char* value) {
    if (CWnd* wnd = GetControlWnd())
        wnd->SetWindowText(value);
}

void CAttributeCtrl::SetFlagState(BOOL) {}

// Used in the flag branches when HasValue is FALSE. A flag control must override this and
// SetFlagState, or it would report the attribute as present whatever was loaded.
BOOL CAttributeCtrl::GetFlagState() {
    return TRUE;
}

// The default refuses and names no message, which makes Validate throw. A control that takes part
// in validation therefore has to override this, Validate or CheckValid.
BOOL CAttributeCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    return FALSE;
}

BOOL CAttributeCtrl::Validate(CString& message) {
    UINT id = kNoId;
    if (IsValueValid(&id))
        return TRUE;
    // A refusal without a message is a fault of the control, not of the value.
    if (id == kNoId)
        AfxThrowResourceException();
    message = LoadStringOrThrow(id);
    return FALSE;
}

CString CAttributeCtrl::GetDefaultValue() {
    return m_strDefaultValue;
}

BOOL CAttributeCtrl::RemovesDefaultValue() {
    return m_bRemovesDefaultValue;
}

void CAttributeCtrl::InitControl() {}

BOOL CAttributeCtrl::IsAttributeUsed() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return FALSE;
    return sheet->AttributeIsUsed(GetAttributeName());
}

CString CAttributeCtrl::GetTagValue() {
    CString value;
    if (IHTMLTagPropertySheet* sheet = GetSheet()) {
        // A failed read leaves the value empty, which is what the control shows.
        (void)sheet->GetAttributeValue(GetAttributeName(), value);
    }
    // A value equal to the default, ignoring case, is reported as empty. With the default "1", a
    // tag holding "1" gives an empty baseline, just like a tag without the attribute.
    if (value.CompareNoCase(GetDefaultValue()) == 0)
        return CString();
    return value;
}

BOOL CAttributeCtrl::CheckValid(CHTMLTagPropertyPage* page) {
    CString message;
    if (Validate(message))
        return TRUE;
    // The page is brought forward before the message appears, so the user sees the field it is
    // about.
    ActivateAndFocus(page);
    QXMessageBox(message, kNoId, MB_OK, 0);
    return FALSE;
}

BOOL CAttributeCtrl::RequiresValue() {
    return m_bRequiresValue;
}

void CAttributeCtrl::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    CString name = GetAttributeName();
    if (!HasValue()) {
        // A null value writes the attribute name alone.
        if (GetFlagState())
            sheet->AddAttribute(name, nullptr);
        else
            sheet->RemoveAttribute(name);
        return;
    }
    // A disabled control leaves its attribute as it is in the tag, neither written nor removed.
    if (IsControlDisabled())
        return;
    CString value = GetControlValue();
    CString defaultValue = GetDefaultValue();
    // With removal switched off, even an empty or default value is written. Otherwise clearing a
    // field loaded as "left" removes the attribute, while an empty field with an empty baseline
    // touches nothing.
    bool removes = RemovesDefaultValue() && (value.IsEmpty() || value == defaultValue);
    if (!removes) {
        sheet->AddAttribute(name, value);
        return;
    }
    // An attribute that was absent when loaded is not removed again.
    if (!m_strBaseline.IsEmpty())
        sheet->RemoveAttribute(name);
}

void CAttributeCtrl::LoadFromTag(BOOL) {
    if (HasValue()) {
        // The baseline must be set before the control, because overrides of SetControlValue may
        // replace it with the form they show.
        m_strBaseline = GetTagValue();
        SetControlValue(m_strBaseline);
        return;
    }
    m_bBaselineFlag = IsAttributeUsed();
    SetFlagState(m_bBaselineFlag);
}

// Must run after LoadFromTag, once the control has its final text. Flags need no such note, since
// m_bBaselineFlag already holds their loaded state.
void CAttributeCtrl::NoteLoaded() {
    if (!HasValue())
        return;
    m_strShownAtLoad = GetControlValue();
    m_bLoadNoted = true;
}

BOOL CAttributeCtrl::IsModified() {
    if (!HasValue())
        return m_bBaselineFlag != GetFlagState();
    if (IsControlDisabled())
        return FALSE;
    CString value = GetControlValue();
    // This test comes before the baseline so that text reshaped by loading, such as trimmed
    // blanks, is not taken for an edit.
    if (m_bLoadNoted && value == m_strShownAtLoad)
        return FALSE;
    bool same = IsCaseSensitive() ? value == m_strBaseline : value.CompareNoCase(m_strBaseline) == 0;
    if (same)
        return FALSE;
    if (!value.IsEmpty())
        return TRUE;
    // An emptied field is a change only if the baseline differed from the default: from "left"
    // with an empty default it is one, from "5" with default "5" it is not.
    return m_strBaseline != GetDefaultValue();
}

BOOL CAttributeCtrl::IsCaseSensitive() {
    return FALSE;
}

void CAttributeCtrl::SetDefaultValueID(UINT id) {
    m_strDefaultValue = LoadStringOrThrow(id);
}

void CAttributeCtrl::ActivateAndFocus(CHTMLTagPropertyPage* page) {
    if (!page)
        return;
    if (CPropertySheet* sheet = dynamic_cast<CPropertySheet*>(page->GetParent()))
        sheet->SetActivePage(page);
    CWnd* wnd = GetControlWnd();
    if (!wnd)
        return;
    // The dialog is asked to move the focus, rather than the window taking it directly, so that
    // the default button is kept up to date too.
    page->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(wnd->GetSafeHwnd()), TRUE);
}

// Walks up the parent windows and caches the page found. A failed search is not cached, so a call
// made before the window exists can succeed later.
CHTMLTagPropertyPage* CAttributeCtrl::GetPage() {
    if (m_pPage)
        return m_pPage;
    CWnd* wnd = GetControlWnd();
    for (CWnd* parent = wnd ? wnd->GetParent() : nullptr; parent; parent = parent->GetParent()) {
        if (auto* page = dynamic_cast<CHTMLTagPropertyPage*>(parent)) {
            m_pPage = page;
            break;
        }
    }
    return m_pPage;
}

IHTMLTagPropertySheet* CAttributeCtrl::GetSheet() {
    if (m_pSheet)
        return m_pSheet;
    CHTMLTagPropertyPage* page = GetPage();
    if (!page)
        return nullptr;
    // The page's own answer is preferred; the parent windows are searched only if it gives none.
    // Once found, the pointer is kept, so the sheet must outlive the use of this control.
    if (IHTMLTagPropertySheet* sheet = page->GetSheet()) {
        m_pSheet = sheet;
        return m_pSheet;
    }
    for (CWnd* parent = page->GetParent(); parent; parent = parent->GetParent()) {
        if (auto* sheet = dynamic_cast<IHTMLTagPropertySheet*>(parent)) {
            m_pSheet = sheet;
            break;
        }
    }
    return m_pSheet;
}

CString CAttributeCtrl::GetFullPath() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetFullPath() : CString();
}

IQXProject* CAttributeCtrl::GetProject() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetProject() : nullptr;
}

CString CAttributeCtrl::GetTagName() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetTagName() : CString();
}

void CAttributeCtrl::SetTagName(const char* name) {
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->SetTagName(name);
}

// A control without a window counts as enabled, so it is still compared and saved.
BOOL CAttributeCtrl::IsControlDisabled() {
    CWnd* wnd = GetControlWnd();
    return wnd && !wnd->IsWindowEnabled();
}
