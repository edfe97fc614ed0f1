/*
 * Number edits that build a drop-down list of units beside themselves and join the two into one
 * attribute value. Attaching the control creates the list from the string ids a derived class
 * supplies, and a map from id to list index translates the selection both ways. Setting a value
 * splits off its percent or sign, selects the matching unit and leaves the bare number in the
 * edit; reading puts them together again. Size fields on a rendered image take their value from
 * the browser instead, in pixels.
 */
#include "controls/UnitEditCtrls.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/ui/SiblingWindows.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Gdi.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLElementKinds.h"
#include "res/resource.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUnitEditCtrl, CNumberEditCtrl)

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

// The unit list hands its notifications to the control that owns it first.
class CUnitEditCtrl::CUnitList : public CComboBox {
public:
    explicit CUnitList(CUnitEditCtrl& owner) : m_owner(owner) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == WM_COMMAND) {
            // The cast to a signed type is needed because CBN_ERRSPACE is -1 and arrives as 0xFFFF
            // in the high word; as an unsigned number it would fail the range test.
            auto code = static_cast<SHORT>(HIWORD(wParam));
            if (code >= -1 && code <= 10)
                m_owner.OnUnitListCommand(HIWORD(wParam));
        }
        return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    }

private:
    // The owner holds this list through a unique_ptr of its own, so the list does not outlast it.
    CUnitEditCtrl& m_owner;
};

CUnitEditCtrl::CUnitEditCtrl(UINT nAttributeID, int bSpin, int nDefault)
    : CNumberEditCtrl(nAttributeID, bSpin, nDefault) {}

// Defined here, where CUnitList is a complete type: the unique_ptr member has to be able to delete
// it.
CUnitEditCtrl::~CUnitEditCtrl() = default;

BOOL CUnitEditCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    return TRUE;
}

CComboBox* CUnitEditCtrl::GetUnitList() const {
    // A list object whose window does not exist counts as no list, so callers have to test for
    // null.
    return m_pUnitList && m_pUnitList->GetSafeHwnd() ? m_pUnitList.get() : nullptr;
}

UINT CUnitEditCtrl::GetSelectedUnitID() const {
    // Without a list or a selection sel is CB_ERR, which is negative. The map holds only indexes
    // of zero or more, so nothing matches and the answer is kNoId.
    CComboBox* list = GetUnitList();
    int sel = list ? list->GetCurSel() : CB_ERR;
    for (const auto& [id, index] : m_mapUnitIndex) {
        if (index == sel)
            return id;
    }
    return kNoId;
}

// An unknown unit or a missing list leaves the selection alone. SetCurSel sends no CBN_SELCHANGE,
// so OnUnitListCommand does not hear of a change made here.
void CUnitEditCtrl::SelectUnit(UINT nUnitID) {
    CComboBox* list = GetUnitList();
    auto found = m_mapUnitIndex.find(nUnitID);
    if (!list || found == m_mapUnitIndex.end())
        return;
    if (list->GetCurSel() != found->second)
        list->SetCurSel(found->second);
}

// The list is built on attaching, not in the constructor: it needs the edit's window and parent,
// and the units come from virtual methods of the derived class. The test keeps a second attachment
// from building another list.
void CUnitEditCtrl::PreSubclassWindow() {
    CNumberEditCtrl::PreSubclassWindow();
    if (!m_pUnitList)
        CreateUnitList();
}

void CUnitEditCtrl::CreateUnitList() {
    CWnd* parent = GetParent();
    if (!parent)
        AfxThrowUserException();
    // The strings are all loaded before a window is created, so a failed load throws without
    // leaving a half-filled list behind.
    const std::vector<UINT>& unitIDs = GetUnitStringIDs();
    std::vector<CString> units;
    units.reserve(unitIDs.size());
    for (UINT id : unitIDs)
        units.push_back(LoadStringOrThrow(id));

    int widest = 0;
    int totalHeight = 0;
    {
        CWindowDC dc(this);
        // A window DC starts with the system font, so the edit's font must be selected for the
        // measured widths to be right. DT_CALCRECT only sizes the rectangle and draws nothing.
        CFont* oldFont = dc.SelectObject(GetFont());
        for (const CString& unit : units) {
            RECT textRect{0, 0, 0, 0};
            dc.DrawText(unit, &textRect, DT_CALCRECT | DT_SINGLELINE);
            widest = std::max(widest, static_cast<int>(textRect.right - textRect.left));
            totalHeight += textRect.bottom - textRect.top;
        }
        // The old font goes back before the DC is released at the end of the block.
        dc.SelectObject(oldFont);
    }

    RECT editRect = tp::ui::RectInParent(*this);
    int left = editRect.right + 5;
    if (GetSpinCtrl())
        left += GetSpinEditWidth() + 5;
    int editHeight = editRect.bottom - editRect.top;
    // A combo box's creation rectangle includes its dropped-down part, hence the height of all
    // units on top of the edit's. With an edit from top 20 to bottom 40 and two units 13 high, the
    // bottom is 20 + 20 + 26 + 10 = 76. The width leaves room for the scroll bar or arrow beside
    // the widest unit.
    RECT listRect{left, editRect.top, left + ::GetSystemMetrics(SM_CXVSCROLL) + widest,
                  editRect.top + editHeight + totalHeight + 10};

    UINT id = tp::ui::FindFreeControlId(parent);
    m_pUnitList = std::make_unique<CUnitList>(*this);
    if (!m_pUnitList->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, listRect, parent, id)) {
        // Dropping the failed list lets a later attachment try again.
        m_pUnitList.reset();
        AfxThrowUserException();
    }
    tp::ui::PlaceAfter(*m_pUnitList, *this);
    m_pUnitList->SetFont(GetFont());

    m_mapUnitIndex.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        int index = m_pUnitList->AddString(units[i]);
        // Both CB_ERR and CB_ERRSPACE are negative.
        if (index < 0)
            AfxThrowResourceException();
        m_mapUnitIndex[unitIDs[i]] = index;
    }
    // The default is selected and the heights are matched before the hook runs, so a derived class
    // finds a finished list.
    SelectUnit(GetDefaultUnitID());
    MatchEditHeight();
    OnUnitListCreated();
}

// The edit and the closed list stand side by side with the same height: the
// edit keeps its bottom edge and takes the list's height.
void CUnitEditCtrl::MatchEditHeight() {
    CWnd* parent = GetParent();
    CComboBox* list = GetUnitList();
    if (!parent || !list)
        return;
    // The window model keeps a combo box's dropped-down rectangle; its closed
    // height is the selection field's: one line of its font and the frame.
    int listHeight = 0;
    {
        CWindowDC dc(list);
        CFont* oldFont = dc.SelectObject(list->GetFont());
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        listHeight = metrics.tmHeight + 8;
        dc.SelectObject(oldFont);
    }
    RECT editRect = tp::ui::RectInParent(*this);
    int editHeight = editRect.bottom - editRect.top;
    // Nothing to move: the list was created with its top level with the edit's.
    if (listHeight <= 0 || listHeight == editHeight)
        return;
    // With a line height of 13 the list is 21 high. An edit from 20 to 43 then gets its top at 22,
    // and delta is 2.
    int newTop = editRect.bottom - listHeight;
    int delta = newTop - editRect.top;
    MoveWindow(editRect.left, newTop, editRect.right - editRect.left, listHeight);
    if (CWnd* spin = GetSpinCtrl()) {
        RECT spinRect = tp::ui::RectInParent(*spin);
        // The spin button keeps its bottom edge too; only its top follows the edit.
        spin->MoveWindow(spinRect.left, newTop, spinRect.right - spinRect.left, spinRect.bottom - newTop);
    }
    RECT listRect = tp::ui::RectInParent(*list);
    // The list moves by the same delta to stay level with the edit, and keeps its full height
    // because that includes the dropped-down part.
    list->MoveWindow(listRect.left, listRect.top + delta, listRect.right - listRect.left,
                     listRect.bottom - listRect.top);
}

// ---- Sizes --------------------------------------------------------------------

CSizeEditCtrl::CSizeEditCtrl(UINT nAttributeID, BOOL bPercentOfWindow, int nDefault)
    : CUnitEditCtrl(nAttributeID, 0, nDefault), m_bPercentOfWindow(bPercentOfWindow) {
    HasSpinCtrl(FALSE);
}

const std::vector<UINT>& CSizeEditCtrl::GetUnitStringIDs() {
    // Filled on the first call, which also sets m_nPercentUnitID; until then that id is kNoId. The
    // returned reference is to a member and lives as long as the control.
    if (m_unitIDs.empty()) {
        m_nPercentUnitID = m_bPercentOfWindow ? IDS_PERCENT_OF_WINDOW : IDS_PERCENT_OF_TABLE;
        m_unitIDs = {IDS_PIXELS, m_nPercentUnitID};
    }
    return m_unitIDs;
}

UINT CSizeEditCtrl::GetDefaultUnitID() {
    return IDS_PIXELS;
}

namespace {

// The typed text without a trailing "%"; typedPercent tells whether it had one.
CString WithoutPercent(CString text, bool& typedPercent) {
    typedPercent = !text.IsEmpty() && text.Right(1) == "%";
    // "50 %" becomes "50", and a lone "%" becomes empty text with typedPercent set. Just one sign
    // is removed.
    if (typedPercent) {
        text = text.Left(text.GetLength() - 1);
        text.TrimRight();
    }
    return text;
}

} // namespace

// With a default of 100, typing "100" in pixels gives an empty value, while in percent it gives
// "100%". "50%" stays "50%" even with pixels selected.
CString CSizeEditCtrl::GetControlValue() {
    bool typedPercent = false;
    const CString typed = WithoutPercent(CAttributeCtrl::GetControlValue(), typedPercent);
    // An empty field removes the attribute, whatever unit is selected.
    if (typed.IsEmpty())
        return CString();
    CString value = typed == GetDefaultValue() ? CString() : typed;
    // The kNoId test is needed because GetSelectedUnitID also answers kNoId when nothing is
    // selected; without it, a missing list would look like percent.
    const bool percent =
        typedPercent || (m_nPercentUnitID != kNoId && GetSelectedUnitID() == m_nPercentUnitID);
    if (!percent)
        return value;
    // The default was dropped above as needing no attribute, but that holds for pixels only; in
    // percent the number has to be written out.
    if (value.IsEmpty())
        value = GetDefaultValue();
    return value + "%";
}

BOOL CSizeEditCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    bool typedPercent = false;
    const CString typed = WithoutPercent(CAttributeCtrl::GetControlValue(), typedPercent);
    // A lone "%" is not taken for an empty field and goes on to the number test.
    if (typed.IsEmpty() && !typedPercent)
        return TRUE;
    const std::optional<long long> number = ParseWholeNumber(typed);
    if (number && *number >= 0)
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_ENTER_NUMERIC_VALUE;
    return FALSE;
}

void CSizeEditCtrl::SetControlValue(const char* value) {
    CString text(value);
    text.Trim();
    if (!text.IsEmpty() && text.Right(1) == "%") {
        text = text.Left(text.GetLength() - 1);
        // Called for its side effect: it sets m_nPercentUnitID, which SelectUnit needs on the next
        // line.
        GetUnitStringIDs();
        SelectUnit(m_nPercentUnitID);
    }
    CNumberEditCtrl::SetControlValue(text);
}

// True only for an existing element of the page view that answers to the image interface; a
// pointer left null by QueryInterface means another kind of element.
bool CSizeEditCtrl::IsRenderedImage() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet || !sheet->FromPageView() || sheet->ForCreate() || !sheet->GetHTMLElement())
        return false;
    CComPtr<IHTMLImgElement> image;
    sheet->GetHTMLElement()->QueryInterface(IHTMLImgElement::iid, reinterpret_cast<void**>(&image));
    return image != nullptr;
}

// Call this only after IsRenderedImage has returned true: neither the sheet, the element nor the
// image pointer is tested here.
CString CSizeEditCtrl::GetRenderedImageSize() {
    CComPtr<IHTMLImgElement> image;
    GetSheet()->GetHTMLElement()->QueryInterface(IHTMLImgElement::iid, reinterpret_cast<void**>(&image));
    LONG size = 0;
    HRESULT hr = GetAttributeNameID() == IDS_ATTR_WIDTH ? image->get_width(&size) : image->get_height(&size);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    CString text;
    text.Format("%d", static_cast<int>(size));
    return text;
}

CString CSizeEditCtrl::GetTagValue() {
    if (IsRenderedImage())
        return GetRenderedImageSize();
    return CNumberEditCtrl::GetTagValue();
}

void CSizeEditCtrl::OnUnitListCreated() {
    // A rendered image's size is in pixels only.
    if (IsRenderedImage())
        GetUnitList()->EnableWindow(FALSE);
}

CWidthEditCtrl::CWidthEditCtrl(BOOL bPercentOfWindow, int nDefault)
    : CSizeEditCtrl(IDS_ATTR_WIDTH, bPercentOfWindow, nDefault) {}

CHeightEditCtrl::CHeightEditCtrl(BOOL bPercentOfWindow, int nDefault)
    : CSizeEditCtrl(IDS_ATTR_HEIGHT, bPercentOfWindow, nDefault) {}

CRuleWidthEditCtrl::CRuleWidthEditCtrl() : CSizeEditCtrl(IDS_ATTR_WIDTH, TRUE, 0) {}

// Typing 100 with percent selected gives "100%" from the base class and so an empty value, which
// removes the attribute. 100 pixels stays "100", because the default compared there is "100%" with
// its sign.
CString CRuleWidthEditCtrl::GetControlValue() {
    CString value = CSizeEditCtrl::GetControlValue();
    return value == LoadStringOrThrow(IDS_VAL_100_PERCENT) ? CString() : value;
}

CString CRuleWidthEditCtrl::GetDefaultValue() {
    return LoadStringOrThrow(IDS_VAL_100_PERCENT);
}

void CRuleWidthEditCtrl::SetControlValue(const char* value) {
    CString text(value);
    // An absent width is shown as the full one: the base class splits "100%" into the number 100
    // and the percent unit.
    if (text.IsEmpty())
        text = LoadStringOrThrow(IDS_VAL_100_PERCENT);
    CSizeEditCtrl::SetControlValue(text);
}

CImageSizeEditCtrl::CImageSizeEditCtrl(UINT nAttributeID, BOOL bPercentOfWindow, int nDefault)
    : CSizeEditCtrl(nAttributeID, bPercentOfWindow, nDefault) {}

CString CImageSizeEditCtrl::GetTagValue() {
    if (!IsRenderedImage())
        return CSizeEditCtrl::GetTagValue();
    CComBSTR name(GetAttributeName().View());
    CComVariant value;
    HRESULT hr = GetSheet()->GetHTMLElement()->getAttribute(name, 0, &value);
    CString result;
    // Absent means that the call succeeded and brought no value. A failed call, or a value of
    // another type than number or string, gives empty text instead of the rendered size.
    bool absent = SUCCEEDED(hr) && (value.vt == VT_NULL || value.vt == VT_EMPTY);
    if (SUCCEEDED(hr)) {
        if (value.vt == VT_I4)
            result.Format("%d", static_cast<int>(value.lVal));
        else if (value.vt == VT_BSTR)
            result = CString(value.bstrVal);
    }
    // A browser answers an image's absent WIDTH or HEIGHT with the size it
    // renders, the image file's own size: shown, and written only when edited.
    if (absent)
        return GetRenderedImageSize();
    return result;
}

CImageWidthEditCtrl::CImageWidthEditCtrl(BOOL bPercentOfWindow, int nDefault)
    : CImageSizeEditCtrl(IDS_ATTR_WIDTH, bPercentOfWindow, nDefault) {}

CImageHeightEditCtrl::CImageHeightEditCtrl(BOOL bPercentOfWindow, int nDefault)
    : CImageSizeEditCtrl(IDS_ATTR_HEIGHT, bPercentOfWindow, nDefault) {}

// ---- Font sizes ---------------------------------------------------------------

CFontSizeEditCtrl::CFontSizeEditCtrl(UINT nAttributeID) : CUnitEditCtrl(nAttributeID, 1, 0) {}

const std::vector<UINT>& CFontSizeEditCtrl::GetUnitStringIDs() {
    // Shared by all font size controls and built once; the order is that of the list.
    static const std::vector<UINT> ids = {IDS_FONT_SIZE_SCALE, IDS_FONT_SIZE_LARGER, IDS_FONT_SIZE_SMALLER};
    return ids;
}

UINT CFontSizeEditCtrl::GetDefaultUnitID() {
    return IDS_FONT_SIZE_SCALE;
}

// "2" with the larger unit selected gives "+2", but a typed "-1" stays "-1" whatever the unit.
CString CFontSizeEditCtrl::GetControlValue() {
    CString number = CNumberEditCtrl::GetControlValue();
    // A sign typed before the number says itself which way the size is relative.
    if (!number.IsEmpty() && (number[0] == '+' || number[0] == '-'))
        return number;
    UINT unit = GetSelectedUnitID();
    bool relative = unit == IDS_FONT_SIZE_LARGER || unit == IDS_FONT_SIZE_SMALLER;
    if (!relative)
        return number;
    // A relative unit with no number takes the default, so that a sign is not written alone.
    if (number.IsEmpty())
        number = GetDefaultValue();
    return (unit == IDS_FONT_SIZE_LARGER ? "+" : "-") + number;
}

// A number of the scale, with or without a sign before it: a word or a number
// beyond the scale would be written as SIZE="+big" or SIZE="+-5".
BOOL CFontSizeEditCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    CString text = CAttributeCtrl::GetControlValue();
    if (text.IsEmpty())
        return TRUE;
    // Only one sign is taken off: "+3" is tested as 3 and passes, "+-5" is tested as -5 and falls
    // below the low end of the range.
    if (text[0] == '+' || text[0] == '-')
        text = text.Mid(1);
    const std::optional<long long> number = ParseWholeNumber(text);
    if (number && *number >= LowRange() && *number <= HighRange())
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_ENTER_NUMERIC_VALUE;
    return FALSE;
}

// The reverse of GetControlValue: "+2" selects the larger unit and leaves "2" in the edit, so
// reading it back gives "+2" again.
void CFontSizeEditCtrl::SetControlValue(const char* value) {
    CString text(value);
    text.Trim();
    if (!text.IsEmpty() && text[0] == '-') {
        text = text.Mid(1);
        SelectUnit(IDS_FONT_SIZE_SMALLER);
    } else if (!text.IsEmpty() && text[0] == '+') {
        text = text.Mid(1);
        SelectUnit(IDS_FONT_SIZE_LARGER);
    }
    CNumberEditCtrl::SetControlValue(text);
}
