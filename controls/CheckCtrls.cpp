/*
 * Binds check boxes to attributes of an HTML tag edited in a property sheet. The flag box maps its
 * check mark to the attribute's presence, while the value boxes map states 0 and 1 to two strings
 * and leave the flag out of play. Derived boxes supply string ids or a default state; loading
 * turns tag text into a state, and reading turns the state back into text. m_strBaseline holds the
 * value that counts as unchanged, and some loads adjust it so that an untouched box leaves the tag
 * alone. The last box edits the tag's name instead of an attribute.
 */
#include "controls/CheckCtrls.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CFlagCheckCtrl, CButton)

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

// ---- Flags --------------------------------------------------------------------

CFlagCheckCtrl::CFlagCheckCtrl(UINT nAttributeID, BOOL bInverted)
    : CAttributeCtrl(nAttributeID), m_bInverted(bInverted ? TRUE : FALSE) {}

void CFlagCheckCtrl::ShowChecked(bool checked) {
    int state = checked ? BST_CHECKED : BST_UNCHECKED;
    if (GetCheck() != state)
        SetCheck(state);
}

void CFlagCheckCtrl::SetFlagState(BOOL present) {
    // Both sides must be exactly 0 or 1 for this comparison: a present of 2 against an inverted 1
    // would otherwise check the box. An attribute that is present leaves an inverted box unchecked
    // (1 != 1 is false).
    ShowChecked((present ? TRUE : FALSE) != m_bInverted);
}

BOOL CFlagCheckCtrl::GetFlagState() {
    // Undoes SetFlagState: an unchecked inverted box gives TRUE, the attribute is present. A box
    // in a third state, neither checked nor unchecked, counts as absent.
    switch (GetCheck()) {
    case BST_UNCHECKED:
        return m_bInverted;
    case BST_CHECKED:
        return !m_bInverted;
    default:
        return FALSE;
    }
}

BOOL CFlagCheckCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    return TRUE;
}

CCheckedCheckCtrl::CCheckedCheckCtrl() : CFlagCheckCtrl(IDS_ATTR_CHECKED, FALSE) {}

// ---- Two values ---------------------------------------------------------------

CValueCheckCtrl::CValueCheckCtrl(UINT nAttributeID) : CFlagCheckCtrl(nAttributeID, FALSE) {}

UINT CValueCheckCtrl::GetValueStringID(int) {
    // No string by default, so a derived class must return an id for its non-default state or
    // override GetValueForState; otherwise GetValueForState throws.
    return kNoId;
}

int CValueCheckCtrl::GetDefaultState() {
    return 0;
}

CString CValueCheckCtrl::GetValueForState(int nState) {
    // The default state is answered first and needs no string id. That is why a class with a
    // single word can return the same id for both states.
    if (nState == GetDefaultState())
        return GetDefaultValue();
    UINT id = GetValueStringID(nState);
    if (id == kNoId)
        AfxThrowUserException();
    return LoadStringOrThrow(id);
}

CString CValueCheckCtrl::GetControlValue() {
    return GetValueForState(GetCheck() == BST_CHECKED ? 1 : 0);
}

void CValueCheckCtrl::SetControlValue(const char* value) {
    CString v(value);
    int state = GetDefaultState();
    // The default value is tried before the two state values. With default state 1 and FIXED for
    // state 0, "fixed" fails the first two tests, matches the third and unchecks the box.
    if (v.CompareNoCase(GetDefaultValue()) == 0) {
        state = GetDefaultState();
    } else if (v.CompareNoCase(GetValueForState(1)) == 0) {
        state = 1;
    } else if (v.CompareNoCase(GetValueForState(0)) == 0) {
        state = 0;
    } else {
        // Neither value: shown as the default state and left in the tag unless changed.
        m_strBaseline.Empty();
    }
    ShowChecked(state != 0);
}

// The value alone decides the check mark, so a flag passed in must not move the box.
void CValueCheckCtrl::SetFlagState(BOOL) {}

BOOL CValueCheckCtrl::GetFlagState() {
    // Reported as set in either state, since an unchecked box still stands for a value.
    return TRUE;
}

CBgPropertiesCheckCtrl::CBgPropertiesCheckCtrl(int nDefaultState)
    : CValueCheckCtrl(IDS_ATTR_BGPROPERTIES), m_nDefaultState(nDefaultState) {}

UINT CBgPropertiesCheckCtrl::GetValueStringID(int) {
    return IDS_VAL_FIXED;
}

CHiddenCheckCtrl::CHiddenCheckCtrl() : CValueCheckCtrl(IDS_ATTR_HIDDEN) {}

UINT CHiddenCheckCtrl::GetValueStringID(int nState) {
    return nState ? IDS_VAL_TRUE : IDS_VAL_FALSE;
}

CNoBorderCheckCtrl::CNoBorderCheckCtrl() : CValueCheckCtrl(IDS_ATTR_FRAMEBORDER) {}

UINT CNoBorderCheckCtrl::GetValueStringID(int) {
    return IDS_VAL_NO;
}

CPasswordTypeCheckCtrl::CPasswordTypeCheckCtrl() : CValueCheckCtrl(IDS_ATTR_TYPE) {}

UINT CPasswordTypeCheckCtrl::GetValueStringID(int nState) {
    return nState ? IDS_VAL_PASSWORD : IDS_VAL_TEXT;
}

CHiddenTypeCheckCtrl::CHiddenTypeCheckCtrl() : CValueCheckCtrl(IDS_ATTR_TYPE) {}

UINT CHiddenTypeCheckCtrl::GetValueStringID(int nState) {
    return nState ? IDS_VAL_HIDDEN : IDS_VAL_TEXT;
}

CSelfCloseCheckCtrl::CSelfCloseCheckCtrl() : CValueCheckCtrl(IDS_ATTR_QXJSPCLOSETAG) {}

UINT CSelfCloseCheckCtrl::GetValueStringID(int nState) {
    return nState ? IDS_VAL_SELFCLOSE : IDS_VAL_START;
}

CString CSelfCloseCheckCtrl::GetDefaultValue() {
    // State 0 is the inherited default state, so an unchecked box yields this word rather than an
    // empty value.
    return LoadStringOrThrow(IDS_VAL_START);
}

CString CSelfCloseCheckCtrl::GetTagValue() {
    CString value;
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        (void)sheet->GetAttributeValue(GetAttributeName(), value);
    return value;
}

// ---- FRAMEBORDER --------------------------------------------------------------

CFrameBorderCheckCtrl::CFrameBorderCheckCtrl(int nYesState, int nDefaultState)
    : CValueCheckCtrl(IDS_ATTR_FRAMEBORDER), m_nYesState(nYesState ? 1 : 0),
      m_nDefaultState(nDefaultState ? 1 : 0) {}

void CFrameBorderCheckCtrl::LoadWords() {
    if (!m_strYes.IsEmpty())
        return;
    m_strZero = LoadStringOrThrow(IDS_VAL_0);
    m_strOne = LoadStringOrThrow(IDS_VAL_1);
    m_strYes = LoadStringOrThrow(IDS_VAL_YES);
    m_strNo = LoadStringOrThrow(IDS_VAL_NO);
}

void CFrameBorderCheckCtrl::SetControlValue(const char* value) {
    LoadWords();
    CString word(value);
    word.MakeUpper();
    // Digits are folded into words first, so 1 and YES are handled alike. The comparison is exact
    // against upper-cased input, so the string table words must be in upper case to match.
    if (word == m_strOne)
        word = m_strYes;
    else if (word == m_strZero)
        word = m_strNo;
    else if (word != m_strYes && word != m_strNo)
        word = m_nDefaultState == m_nYesState ? m_strYes : m_strNo;
    // The constructor reduces both states to 0 or 1, so 1 - m_nYesState is the other state.
    int state = word == m_strYes ? m_nYesState : 1 - m_nYesState;
    // An unchanged box writes nothing back, digits included.
    if (state == m_nDefaultState)
        m_strBaseline.Empty();
    else
        m_strBaseline = word;
    ShowChecked(state != 0);
}

CString CFrameBorderCheckCtrl::GetControlValue() {
    LoadWords();
    int state = GetCheck() == BST_CHECKED ? 1 : 0;
    // Mirrors the baseline set in SetControlValue: empty for the default state, otherwise the
    // word. With yes and default state both 1, a tag value of "0" loads as NO and reads back as
    // NO, so nothing differs.
    if (state == m_nDefaultState)
        return CString();
    return state == m_nYesState ? m_strYes : m_strNo;
}

// ---- TD or TH -----------------------------------------------------------------

CHeaderCellCheckCtrl::CHeaderCellCheckCtrl(BOOL bTHWhenChecked)
    : CFlagCheckCtrl(kNoId, FALSE), m_bTHWhenChecked(bTHWhenChecked) {}

CString CHeaderCellCheckCtrl::GetAttributeName() {
    // The constructor passes no attribute id, so the name has to come from here.
    return LoadStringOrThrow(IDS_TD_OR_TH_CONTROL);
}

void CHeaderCellCheckCtrl::LoadFromTag(BOOL) {
    CString name = GetTagName();
    // The tag name may be in either case, while the comparison below is exact.
    name.MakeUpper();
    m_bBaselineFlag = name == (m_bTHWhenChecked ? "TH" : "TD");
    SetFlagState(m_bBaselineFlag);
}

void CHeaderCellCheckCtrl::SaveToTag() {
    bool checked = GetFlagState();
    // When a checked box means TD, the check mark is turned round: checked writes TD, unchecked
    // writes TH.
    bool th = m_bTHWhenChecked ? checked : !checked;
    SetTagName(th ? "TH" : "TD");
}

void CHeaderCellCheckCtrl::PreSubclassWindow() {
    CFlagCheckCtrl::PreSubclassWindow();
    IHTMLTagPropertySheet* sheet = GetSheet();
    // MFC has attached the window handle by the time this hook runs, so the box can be disabled
    // here. Without a sheet it stays as it was created.
    if (sheet && !sheet->CanSetTagName())
        EnableWindow(FALSE);
}
