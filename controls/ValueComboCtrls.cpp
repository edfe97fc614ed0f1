/*
 * Fills drop-down lists with attribute values and converts between the text shown and the text in
 * the tag. The plain classes just hand an attribute id, a default id and a table of string ids to
 * CValueListComboCtrl, whose InitControl turns them into entries. The shape, marquee behavior and
 * list style combos show other wording than the tag may hold, so they override SetControlValue,
 * and the last two GetControlValue as well. InitControl must run before a value is set, because
 * these mappings look for the entries or indices it creates. Some loads also adjust m_strBaseline,
 * so that showing another form does not count as an edit.
 */
#include "controls/ValueComboCtrls.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

#include <array>

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

// Only ids are stored here; the strings are loaded later, when InitControl fills the list.
CValueListComboCtrl::CValueListComboCtrl(UINT nAttributeID, UINT nDefaultID, std::vector<UINT> values,
                                         BOOL bAddDefault, BOOL bAddMissing)
    : CAttributeComboCtrl(nAttributeID, bAddMissing), m_nDefaultID(nDefaultID), m_values(std::move(values)),
      m_bAddDefault(bAddDefault) {}

void CValueListComboCtrl::InitControl() {
    // The default entry goes in first, so it takes the top position in an unsorted list; with
    // FALSE the table alone decides the content and order.
    if (m_bAddDefault)
        AddText(GetDefaultEntryText());
    for (UINT id : m_values)
        AddStringID(id);
}

// ---- ALIGN --------------------------------------------------------------------

std::vector<UINT> CAlignComboCtrl::ValuesOfKind(int nKind) {
    switch (nKind) {
    case 0:
        return {IDS_VAL_LEFT, IDS_VAL_CENTER, IDS_VAL_RIGHT};
    case 1:
        return {IDS_VAL_TOP, IDS_VAL_MIDDLE, IDS_VAL_BOTTOM, IDS_VAL_BASELINE};
    case 3:
        return {IDS_VAL_LEFT,   IDS_VAL_MIDDLE,   IDS_VAL_RIGHT,   IDS_VAL_TOP,        IDS_VAL_CENTER,
                IDS_VAL_BOTTOM, IDS_VAL_BASELINE, IDS_VAL_TEXTTOP, IDS_VAL_TEXTMIDDLE, IDS_VAL_TEXTBOTTOM};
    case 4:
        return {IDS_VAL_LEFT,   IDS_VAL_MIDDLE,   IDS_VAL_RIGHT,   IDS_VAL_TOP,       IDS_VAL_CENTER,
                IDS_VAL_BOTTOM, IDS_VAL_BASELINE, IDS_VAL_TEXTTOP, IDS_VAL_ABSMIDDLE, IDS_VAL_ABSBOTTOM};
    case 5:
        return {IDS_VAL_LEFT, IDS_VAL_RIGHT, IDS_VAL_TOP, IDS_VAL_BOTTOM};
    case 6:
        return {IDS_VAL_LEFT,     IDS_VAL_MIDDLE,  IDS_VAL_RIGHT,     IDS_VAL_TOP,      IDS_VAL_BOTTOM,
                IDS_VAL_BASELINE, IDS_VAL_TEXTTOP, IDS_VAL_ABSMIDDLE, IDS_VAL_ABSBOTTOM};
    // Any number without a case of its own also lands here, so the result is never an empty list.
    default: // kinds 2 and 7
        return {IDS_VAL_LEFT, IDS_VAL_MIDDLE, IDS_VAL_RIGHT, IDS_VAL_TOP, IDS_VAL_CENTER, IDS_VAL_BOTTOM};
    }
}

// ValuesOfKind has to be static: it runs while the base is still being constructed, before this
// object can be used. Kind 1 switches the attribute name as well as the list, so kind 1 edits
// VALIGN with four values and kind 0 edits ALIGN with three.
CAlignComboCtrl::CAlignComboCtrl(int nKind)
    : CValueListComboCtrl(nKind == 1 ? IDS_ATTR_VALIGN : IDS_ATTR_ALIGN, IDS_BLANK_ENTRY,
                          ValuesOfKind(nKind)) {}

// ---- Simple value tables ------------------------------------------------------

CTableFrameComboCtrl::CTableFrameComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_FRAME, IDS_VAL_BORDER,
                          {IDS_VAL_VOID, IDS_VAL_ABOVE, IDS_VAL_BELOW, IDS_VAL_HSIDES, IDS_VAL_VSIDES,
                           IDS_VAL_LHS, IDS_VAL_RHS, IDS_VAL_BOX}) {}

CTableRulesComboCtrl::CTableRulesComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_RULES, IDS_VAL_ALL,
                          {IDS_VAL_NONE, IDS_VAL_GROUPS, IDS_VAL_ROWS, IDS_VAL_COLS}) {}

CTargetComboCtrl::CTargetComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_TARGET, IDS_VAL_SELF,
                          {IDS_VAL_BLANK, IDS_VAL_TOP_TARGET, IDS_VAL_PARENT}) {}

CScrollingComboCtrl::CScrollingComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_SCROLLING, IDS_VAL_AUTO, {IDS_VAL_YES, IDS_VAL_NO}) {}

// The default is kept out of the table because the fill adds it: GET comes first, then POST, two
// entries in all.
CFormMethodComboCtrl::CFormMethodComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_METHOD, IDS_VAL_GET, {IDS_VAL_POST}) {}

CFormEnctypeComboCtrl::CFormEnctypeComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_ENCTYPE, IDS_VAL_URLENCODED, {IDS_VAL_MULTIPART}) {}

CMarqueeDirectionComboCtrl::CMarqueeDirectionComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_DIRECTION, IDS_VAL_LEFT, {IDS_VAL_RIGHT, IDS_VAL_DOWN, IDS_VAL_UP}) {}

CInputTypeComboCtrl::CInputTypeComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_TYPE, IDS_VAL_TEXT,
                          {IDS_VAL_PASSWORD, IDS_VAL_BUTTON, IDS_VAL_SUBMIT, IDS_VAL_RESET, IDS_VAL_CHECKBOX,
                           IDS_VAL_RADIO, IDS_VAL_IMAGE, IDS_VAL_FILE, IDS_VAL_HIDDEN}) {}

// There is no default id here, so FALSE keeps the fill from adding an entry for it and the list
// holds just the three types.
CButtonTypeComboCtrl::CButtonTypeComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_TYPE, kNoId, {IDS_VAL_BUTTON, IDS_VAL_SUBMIT, IDS_VAL_RESET}, FALSE) {}

// SOFT is both the default and the third table value. FALSE keeps it at its place in the table;
// with TRUE it would be added twice, once at the top and once between HARD and PHYSICAL.
CTextAreaWrapComboCtrl::CTextAreaWrapComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_WRAP, IDS_VAL_SOFT,
                          {IDS_VAL_OFF, IDS_VAL_HARD, IDS_VAL_SOFT, IDS_VAL_PHYSICAL, IDS_VAL_VIRTUAL},
                          FALSE) {}

// ---- SHAPE --------------------------------------------------------------------

CAreaShapeComboCtrl::CAreaShapeComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_SHAPE, IDS_VAL_RECTANGLE, {IDS_VAL_CIRCLE, IDS_VAL_POLYGON}) {}

// Tries the value as a list entry first, then as a short form, and leaves the rest to the base.
// The paths that select an entry themselves return without calling the base, so they set
// m_bFirstValueSet on their own.
void CAreaShapeComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    if (v.IsEmpty()) {
        CAttributeComboCtrl::SetControlValue(v);
        return;
    }
    // Starting at -1 searches the list from its first entry.
    int found = FindStringExact(-1, v);
    if (found != CB_ERR) {
        SelectIndex(found);
        m_bFirstValueSet = TRUE;
        return;
    }
    static constexpr std::array<std::pair<UINT, UINT>, 3> kShortForms = {
        {{IDS_VAL_RECT, IDS_VAL_RECTANGLE}, {IDS_VAL_CIRC, IDS_VAL_CIRCLE}, {IDS_VAL_POLY, IDS_VAL_POLYGON}}};
    for (const auto& [shortId, longId] : kShortForms) {
        if (v.CompareNoCase(LoadStringOrThrow(shortId)) != 0)
            continue;
        // For SHAPE="rect" the list selects the RECTANGLE entry and the baseline becomes that same
        // long text. GetControlValue then equals the baseline, so IsModified reports no change
        // until another shape is picked.
        CString longForm = LoadStringOrThrow(longId);
        int index = FindStringExact(-1, longForm);
        if (index != CB_ERR)
            SelectIndex(index);
        // The short form stays in the tag unless the shape is changed.
        m_strBaseline = longForm;
        m_bFirstValueSet = TRUE;
        return;
    }
    // A shape of no known form shows as the default entry and stays in the tag
    // unless the user picks a shape: pressing OK must not drop it.
    CAttributeComboCtrl::SetControlValue(value);
}

// A shape has no rule of its own: the verdict and the message id come from the coordinates control
// on the same page. Without a page or such a control the shape counts as valid.
BOOL CAreaShapeComboCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    CHTMLTagPropertyPage* page = GetPage();
    CAttributeCtrl* coordinates = page ? page->FindControl(IDS_ATTR_COORDS, this) : nullptr;
    return coordinates ? coordinates->IsValueValid(pMsgId) : TRUE;
}

// ---- BEHAVIOR -----------------------------------------------------------------

CMarqueeBehaviorComboCtrl::CMarqueeBehaviorComboCtrl()
    : CValueListComboCtrl(IDS_ATTR_BEHAVIOR, IDS_BEHAVIOR_SCROLL_TEXT,
                          {IDS_BEHAVIOR_ALTERNATE_TEXT, IDS_BEHAVIOR_SLIDE_TEXT}) {}

// Replaces the table fill of the base, because the position of each description is needed later.
// Inserting entries ahead of these afterwards would make the saved indices point at the wrong
// text.
void CMarqueeBehaviorComboCtrl::InitControl() {
    m_nScroll = AddStringID(IDS_BEHAVIOR_SCROLL_TEXT);
    m_nAlternate = AddStringID(IDS_BEHAVIOR_ALTERNATE_TEXT);
    m_nSlide = AddStringID(IDS_BEHAVIOR_SLIDE_TEXT);
}

// Turns the selected description back into the attribute value by comparing positions, not text.
// The CB_ERR tests matter because the saved indices start at -1, the same number: without them, no
// selection would match an index that was never filled.
CString CMarqueeBehaviorComboCtrl::GetControlValue() {
    int sel = GetCurSel();
    if (sel != CB_ERR && sel == m_nAlternate)
        return LoadStringOrThrow(IDS_VAL_ALTERNATE);
    if (sel != CB_ERR && sel == m_nScroll)
        return LoadStringOrThrow(IDS_VAL_SCROLL);
    if (sel != CB_ERR && sel == m_nSlide)
        return LoadStringOrThrow(IDS_VAL_SLIDE);
    return CAttributeComboCtrl::GetControlValue();
}

void CMarqueeBehaviorComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    // Before the list is filled m_nScroll is still CB_ERR, so an empty value passes through the
    // table below, which then skips its rows, and reaches the base.
    if (v.IsEmpty() && m_nScroll != CB_ERR) {
        // An absent BEHAVIOR is SCROLL: showing it must not count as a change.
        SelectIndex(m_nScroll);
        m_strBaseline = LoadStringOrThrow(IDS_VAL_SCROLL);
        m_bFirstValueSet = TRUE;
        return;
    }
    // Built on each call, unlike the shape table, because the indices belong to this object and
    // are known only after InitControl.
    const std::array<std::pair<UINT, int>, 3> values = {
        {{IDS_VAL_ALTERNATE, m_nAlternate}, {IDS_VAL_SCROLL, m_nScroll}, {IDS_VAL_SLIDE, m_nSlide}}};
    for (const auto& [id, index] : values) {
        if (index != CB_ERR && v.CompareNoCase(LoadStringOrThrow(id)) == 0) {
            SelectIndex(index);
            m_bFirstValueSet = TRUE;
            return;
        }
    }
    CAttributeComboCtrl::SetControlValue(value);
}

// ---- List styles --------------------------------------------------------------

namespace {

struct ListStyle {
    UINT descriptionId;
    const char* value;
    bool numbering;
};

// The row order is also the order in the list. The numbering values include pairs that differ by
// case alone, which is why numbering styles are matched exactly.
constexpr std::array<ListStyle, 8> kListStyles = {{
    {IDS_LIST_STYLE_NUMBERS, "1", true},
    {IDS_LIST_STYLE_CAPITAL_LETTERS, "A", true},
    {IDS_LIST_STYLE_LOWERCASE_LETTERS, "a", true},
    {IDS_LIST_STYLE_CAPITAL_ROMAN, "I", true},
    {IDS_LIST_STYLE_LOWERCASE_ROMAN, "i", true},
    {IDS_VAL_DISC, "disc", false},
    {IDS_VAL_CIRCLE_BULLET, "circle", false},
    {IDS_VAL_SQUARE, "square", false},
}};

} // namespace

CListStyleComboCtrl::CListStyleComboCtrl(BOOL bNumbered)
    : CAttributeComboCtrl(IDS_ATTR_TYPE, FALSE), m_bNumbered(bNumbered) {}

// A numbered list defaults to the description "Numbers", which StyleValueOf translates to "1".
UINT CListStyleComboCtrl::GetDefaultStringID() {
    return m_bNumbered ? IDS_LIST_STYLE_NUMBERS : kNoId;
}

void CListStyleComboCtrl::InitControl() {
    // Clearing first lets the list be filled again after SetListMode, which only stores the mode
    // and does not touch the entries.
    ResetContent();
    if (m_nMode == 3 || m_nMode == 4)
        return;
    // A numbered combo gets no separate default entry, because its default is already the first
    // row of the table.
    if (!m_bNumbered)
        AddText(GetDefaultEntryText());
    for (const ListStyle& style : kListStyles) {
        // Mode 0 offers all eight styles, mode 1 the five numbering styles and mode 2 the three
        // bullets.
        bool wanted = style.numbering ? (m_nMode == 0 || m_nMode == 1) : (m_nMode == 0 || m_nMode == 2);
        if (wanted)
            AddStringID(style.descriptionId);
    }
}

// Text that is no description is returned as it is, so a value the table does not know survives
// the round trip.
CString CListStyleComboCtrl::StyleValueOf(const CString& text) {
    for (const ListStyle& style : kListStyles) {
        if (text.CompareNoCase(LoadStringOrThrow(style.descriptionId)) == 0)
            return style.value;
    }
    return text;
}

CString CListStyleComboCtrl::GetControlValue() {
    return StyleValueOf(CAttributeComboCtrl::GetControlValue());
}

// Uses the same translation as GetControlValue, so the two can be compared as tag values rather
// than as a description against a value.
CString CListStyleComboCtrl::GetDefaultValue() {
    return StyleValueOf(GetDefaultEntryText());
}

void CListStyleComboCtrl::SetControlValue(const char* value) {
    CString v(value);
    for (const ListStyle& style : kListStyles) {
        // Numbering styles differ by letter case ("A", "a"); bullet names do not.
        bool matches = style.numbering ? v == style.value : v.CompareNoCase(style.value) == 0;
        if (!matches)
            continue;
        // A known style may not be offered in the current mode, such as "disc" in mode 1. The
        // search then ends and the base handles the raw value.
        int index = FindStringExact(-1, LoadStringOrThrow(style.descriptionId));
        if (index == CB_ERR)
            break;
        // CAttributeCtrl::LoadFromTag stores the baseline before it calls this, so the test below
        // holds during such a load. A call with some other value leaves the baseline alone.
        SelectIndex(index);
        // "DISC" loads as disc: only the letter case differs, which is no change.
        if (m_strBaseline == v)
            m_strBaseline = style.value;
        m_bFirstValueSet = TRUE;
        return;
    }
    CAttributeComboCtrl::SetControlValue(value);
}
