#include "controls/TagNameComboCtrls.h"

#include "framework/ResourceStrings.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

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
    m_strBaseline = name.Left(1) == "H" ? name.Mid(1) : name;
    SetControlValue(m_strBaseline);
}

void CHeaderLevelComboCtrl::SaveToTag() {
    SetTagName("H" + GetControlValue());
}

// ---- List type ----------------------------------------------------------------

CListTypeComboCtrl::CListTypeComboCtrl() : CAttributeComboCtrl(kNoId, FALSE) {}

CString CListTypeComboCtrl::GetAttributeName() {
    return LoadStringOrThrow(IDS_LIST_TYPE_CONTROL);
}

void CListTypeComboCtrl::InitControl() {
    m_nUnordered = AddStringID(IDS_UNORDERED_LIST);
    m_nOrdered = AddStringID(IDS_ORDERED_LIST);
    m_nMenu = AddStringID(IDS_MENU);
    m_nDirectory = AddStringID(IDS_DIRECTORY_LIST);
}

void CListTypeComboCtrl::LoadFromTag(BOOL) {
    CString name = GetTagName();
    name.MakeUpper();
    m_strBaseline = name;
    SetControlValue(m_strBaseline);
}

CString CListTypeComboCtrl::GetControlValue() {
    int sel = GetCurSel();
    if (sel == m_nUnordered)
        return "UL";
    if (sel == m_nOrdered)
        return "OL";
    if (sel == m_nMenu)
        return "MENU";
    return "DIR";
}

void CListTypeComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    if (v == "UL")
        SelectIndex(m_nUnordered);
    else if (v == "OL")
        SelectIndex(m_nOrdered);
    else if (v == "MENU")
        SelectIndex(m_nMenu);
    else if (v == "DIR")
        SelectIndex(m_nDirectory);
    else
        AfxThrowUserException();
}

void CListTypeComboCtrl::SaveToTag() {
    SetTagName(GetControlValue());
}
