/*
 * Ties a combo box's text to an attribute value, with an empty string standing for the default
 * entry in both directions. Writing a value searches the list first, then falls back by combo
 * style and by whether it is the first value set. Reading turns the default entry back into empty,
 * provided the list holds that entry. Subclasses therefore need to fill the list before the first
 * value is set.
 */
#include "controls/AttributeComboCtrl.h"

#include "framework/ResourceStrings.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAttributeComboCtrl, CComboBox)

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

CAttributeComboCtrl::CAttributeComboCtrl(UINT nAttributeID, BOOL bAddMissing)
    : CAttributeCtrl(nAttributeID), m_bAddMissing(bAddMissing) {}

UINT CAttributeComboCtrl::GetDefaultStringID() {
    return kNoId;
}

void CAttributeComboCtrl::SetDefaultEntry(const char* text) {
    // Null drops the explicit default, while "" counts as an explicit, empty one.
    m_bHasExplicitDefault = text != nullptr;
    m_strExplicitDefault = text ? text : "";
}

void CAttributeComboCtrl::SetDefaultEntryID(UINT id) {
    SetDefaultEntry(LoadStringOrThrow(id));
}

CString CAttributeComboCtrl::GetDefaultEntryText() {
    if (m_bHasExplicitDefault)
        return m_strExplicitDefault;
    CString text;
    UINT id = GetDefaultStringID();
    if (id != kNoId && text.LoadString(id))
        return text;
    return LoadStringOrThrow(IDS_DEFAULT_ENTRY);
}

int CAttributeComboCtrl::AddText(const char* text, int nInsertAt) {
    // A match wins over nInsertAt: the existing item keeps its place, and the overload with data
    // overwrites that item's data.
    int found = FindStringExact(-1, text);
    if (found != CB_ERR)
        return found;
    int index = nInsertAt < 0 ? AddString(text) : InsertString(nInsertAt, text);
    if (index == CB_ERR || index == CB_ERRSPACE)
        AfxThrowResourceException();
    return index;
}

int CAttributeComboCtrl::AddText(const char* text, int nInsertAt, DWORD_PTR data) {
    int index = AddText(text, nInsertAt);
    SetItemData(index, data);
    return index;
}

int CAttributeComboCtrl::AddStringID(UINT id, int nInsertAt) {
    return AddText(LoadStringOrThrow(id), nInsertAt);
}

bool CAttributeComboCtrl::IsDropDownList() const {
    // The types are values, not flags: CBS_DROPDOWNLIST (3) contains the bits of CBS_DROPDOWN (2),
    // so the masked value must be compared whole.
    return (GetStyle() & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

void CAttributeComboCtrl::SelectIndex(int index) {
    if (GetCurSel() == index)
        return;
    // SetCurSel(-1) answers CB_ERR even when it succeeds, so code that clears the selection calls
    // it directly instead of coming here.
    if (SetCurSel(index) == CB_ERR)
        AfxThrowResourceException();
}

CString CAttributeComboCtrl::GetControlValue() {
    CString value = CAttributeCtrl::GetControlValue();
    CString defaultEntry = GetDefaultEntryText();
    CString shown;
    GetWindowText(shown);
    if ((shown == defaultEntry || value == defaultEntry) && HasItem(defaultEntry))
        return CString();
    return value;
}

void CAttributeComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    CString defaultEntry = GetDefaultEntryText();
    int found = v.IsEmpty() ? CB_ERR : FindStringExact(-1, v);
    if (found != CB_ERR) {
        SelectIndex(found);
    } else if (v.IsEmpty()) {
        int defaultIndex = FindStringExact(-1, defaultEntry);
        if (defaultIndex != CB_ERR)
            SelectIndex(defaultIndex);
        else if (IsDropDownList())
            SetCurSel(-1);
        else
            SetWindowText("");
    } else if (!IsDropDownList()) {
        SetWindowText(v);
    }

    bool missing = !v.IsEmpty() && found == CB_ERR;
    // Only the first value may extend the list: with "left" and "right" listed, a first "center"
    // is added and selected, but a later "middle" is not.
    if (!m_bFirstValueSet && m_bAddMissing) {
        if (missing)
            SelectIndex(AddText(v));
        m_bFirstValueSet = TRUE;
        return;
    }
    if (missing && IsDropDownList()) {
        // The value stays in the tag unless the user picks another entry.
        m_strBaseline = defaultEntry;
        int defaultIndex = FindStringExact(-1, defaultEntry);
        if (defaultIndex != CB_ERR)
            SelectIndex(defaultIndex);
        else
            SetCurSel(-1);
    }
    m_bFirstValueSet = TRUE;
}

BOOL CAttributeComboCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    return TRUE;
}
