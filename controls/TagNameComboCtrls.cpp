/*
 * Two combos that edit the element's tag name instead of an attribute, so they pass no attribute
 * ID and supply a name of their own. Loading upper-cases the tag name, turns it into the baseline
 * and selects the matching entry; saving turns the selection back into a tag name.
 */
#include "controls/TagNameComboCtrls.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

namespace {

struct ListKind {
    const char* tagName;
    UINT descriptionId;
};

// Each position here matches the same position in m_nKindIndex. Names are in upper case because
// SetControlValue compares them exactly, and the last entry is the fallback of GetControlValue.
constexpr std::array<ListKind, 4> kListKinds = {{
    {"UL", IDS_UNORDERED_LIST},
    {"OL", IDS_ORDERED_LIST},
    {"MENU", IDS_MENU},
    {"DIR", IDS_DIRECTORY_LIST},
}};

// Without a sheet the combo is left as it is.
void DisableUnlessRenamable(CAttributeComboCtrl& combo) {
    IHTMLTagPropertySheet* sheet = combo.GetSheet();
    if (sheet && !sheet->CanSetTagName())
        combo.EnableWindow(FALSE);
}

} // namespace

// ---- Header level -------------------------------------------------------------

CHeaderLevelComboCtrl::CHeaderLevelComboCtrl() : CAttributeComboCtrl(kNoId, FALSE) {}

CString CHeaderLevelComboCtrl::GetAttributeName() {
    return LoadStringOrThrow(IDS_HEADER_LEVEL_CONTROL);
}

void CHeaderLevelComboCtrl::InitControl() {
    for (int level = 1; level <= 6; ++level) {
        CString text;
        text.Format("%d", level);
        AddText(text);
    }
}

void CHeaderLevelComboCtrl::LoadFromTag(BOOL) {
    CString name = GetTagName();
    name.MakeUpper();
    // "h2" becomes "H2" and leaves "2"; a name without a leading H is kept whole.
    m_strBaseline = name.Left(1) == "H" ? name.Mid(1) : name;
    SetControlValue(m_strBaseline);
}

void CHeaderLevelComboCtrl::SaveToTag() {
    SetTagName("H" + GetControlValue());
}

// Disabling needs a window handle, which a constructor doesn't have yet.
void CHeaderLevelComboCtrl::PreSubclassWindow() {
    CAttributeComboCtrl::PreSubclassWindow();
    DisableUnlessRenamable(*this);
}

// ---- List type ----------------------------------------------------------------

CListTypeComboCtrl::CListTypeComboCtrl() : CAttributeComboCtrl(kNoId, FALSE) {}

CString CListTypeComboCtrl::GetAttributeName() {
    return LoadStringOrThrow(IDS_LIST_TYPE_CONTROL);
}

void CListTypeComboCtrl::InitControl() {
    static_assert(kListKinds.size() == std::tuple_size_v<decltype(m_nKindIndex)>);
    // The list positions are kept so that a selection maps back to its tag without comparing the
    // descriptions shown.
    for (size_t i = 0; i < kListKinds.size(); ++i)
        m_nKindIndex[i] = AddStringID(kListKinds[i].descriptionId);
}

void CListTypeComboCtrl::LoadFromTag(BOOL) {
    CString name = GetTagName();
    name.MakeUpper();
    m_strBaseline = name;
    SetControlValue(m_strBaseline);
}

CString CListTypeComboCtrl::GetControlValue() {
    int sel = GetCurSel();
    for (size_t i = 0; i + 1 < kListKinds.size(); ++i) {
        if (sel == m_nKindIndex[i])
            return kListKinds[i].tagName;
    }
    // The last kind stands for any other selection.
    return kListKinds.back().tagName;
}

void CListTypeComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    for (size_t i = 0; i < kListKinds.size(); ++i) {
        if (v == kListKinds[i].tagName) {
            SelectIndex(m_nKindIndex[i]);
            return;
        }
    }
    // A tag name outside the table, such as "DL", ends here, so loading such an element throws.
    AfxThrowUserException();
}

void CListTypeComboCtrl::SaveToTag() {
    SetTagName(GetControlValue());
}

void CListTypeComboCtrl::PreSubclassWindow() {
    CAttributeComboCtrl::PreSubclassWindow();
    DisableUnlessRenamable(*this);
}
