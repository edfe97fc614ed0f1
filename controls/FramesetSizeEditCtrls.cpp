/*
 * Edits one entry of a comma-separated COLS or ROWS list that belongs to the enclosing FRAMESET.
 * The owner reports the frameset, the frame's index and the column count, from which the derived
 * class works out the slot. ReadList fetches the list into m_strList, and HasSlot, which guards
 * loading, validation and saving, relies on that copy, so ReadList has to run first. The entry is
 * split into a number and a unit for display and joined again for saving. The framesetlist
 * functions do the text work and leave the other entries untouched.
 */
#include "controls/FramesetSizeEditCtrls.h"

#include "framework/HostAccess.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Messages.h"
#include "res/resource.h"

using tp::framework::kNoId;

namespace framesetlist {

namespace {
// The bounds [begin, end) of the entry at nSlot; false when there are fewer entries.
bool FindEntry(const CString& list, int nSlot, int& begin, int& end) {
    if (nSlot < 0)
        return false;
    begin = 0;
    // Skips nSlot commas. In "100, 2*,*" slot 1 gives begin 4 and end 7, the text " 2*" with its
    // blank. An empty entry gives begin equal to end and still counts as found.
    for (int slot = 0; slot < nSlot; ++slot) {
        int comma = list.Find(',', begin);
        if (comma < 0)
            return false;
        begin = comma + 1;
    }
    end = list.Find(',', begin);
    if (end < 0)
        end = list.GetLength();
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

int EntryCount(const char* list) {
    int count = 1;
    for (const char* p = list ? list : ""; *p; ++p)
        count += *p == ',' ? 1 : 0;
    return count;
}

bool GetEntry(const char* list, int nSlot, CString& entry) {
    CString text(list ? list : "");
    int begin = 0;
    int end = 0;
    if (!FindEntry(text, nSlot, begin, end))
        return false;
    entry = text.Mid(begin, end - begin);
    entry.Trim();
    return true;
}

bool ReplaceEntry(const char* list, int nSlot, const char* value, CString& result) {
    CString text(list ? list : "");
    int begin = 0;
    int end = 0;
    if (!FindEntry(text, nSlot, begin, end))
        return false;
    // Blanks written around the old entry stay, so only the entry's bytes change.
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    result = text.Left(begin) + (value ? value : "") + text.Mid(end);
    return true;
}

} // namespace framesetlist

CFramesetSizeEditCtrl::CFramesetSizeEditCtrl(UINT nAttributeID, CFramesetSlotSource* pOwner)
    : CSizeEditCtrl(nAttributeID, TRUE, 0), m_pOwner(pOwner) {}

const std::vector<UINT>& CFramesetSizeEditCtrl::GetUnitStringIDs() {
    if (m_units.empty()) {
        // The id is set together with the list, so GetAllRemainingUnitID is meaningful only after
        // the first call.
        m_nAllRemainingID = IDS_ALL_REMAINING;
        m_units = {IDS_PIXELS, IDS_PERCENT_OF_FRAMESET, IDS_ALL_REMAINING};
    }
    return m_units;
}

UINT CFramesetSizeEditCtrl::GetDefaultUnitID() {
    return IDS_PIXELS;
}

int CFramesetSizeEditCtrl::GetSlot() {
    if (!m_pOwner)
        return -1;
    int columns = m_pOwner->GetColumnCount();
    // SlotOf divides by the column count, so it must be at least 1.
    return SlotOf(m_pOwner->GetFrameIndex(), columns > 0 ? columns : 1);
}

void CFramesetSizeEditCtrl::ReadList() {
    // Emptied first, so that an old list cannot survive a missing frameset or a failed read.
    m_strList.Empty();
    IQXHtmlItem* frameset = m_pOwner ? m_pOwner->GetEnclosingFrameset() : nullptr;
    if (!frameset)
        return;
    CString list;
    if (SUCCEEDED(hostaccess::ItemAttribute(frameset, GetAttributeName(), list)))
        m_strList = list;
}

// A slot exists when the frame is in a frameset and its list has an entry for
// it; an absent list stands for one entry, "100%".
bool CFramesetSizeEditCtrl::HasSlot() {
    if (!m_pOwner || !m_pOwner->GetEnclosingFrameset())
        return false;
    CString entry;
    return m_strList.IsEmpty() ? GetSlot() == 0 : framesetlist::GetEntry(m_strList, GetSlot(), entry);
}

void CFramesetSizeEditCtrl::InitControl() {
    // Must come before EnableForUnit, which asks HasSlot and so depends on the list.
    ReadList();
    EnableForUnit();
}

CString CFramesetSizeEditCtrl::GetTagValue() {
    // Read again on every load: an Apply has rebuilt the list since.
    ReadList();
    if (!HasSlot())
        return CString();
    if (m_strList.IsEmpty())
        return "100%";
    CString entry;
    framesetlist::GetEntry(m_strList, GetSlot(), entry);
    return entry;
}

CString CFramesetSizeEditCtrl::GetControlValue() {
    CString number;
    GetWindowText(number);
    number.Trim();
    UINT unit = GetSelectedUnitID();
    // The number is optional here: blank gives "*" and 2 gives "2*". A percentage without a number
    // takes the default value, which leaves plain pixels as the only unit that can yield an empty
    // entry.
    if (unit == IDS_ALL_REMAINING)
        return number + "*";
    if (unit == IDS_PERCENT_OF_FRAMESET)
        return (number.IsEmpty() ? GetDefaultValue() : number) + "%";
    return number;
}

void CFramesetSizeEditCtrl::SetControlValue(const char* value) {
    CString text(value);
    text.Trim();
    // Called for its effect: the unit ids are set up before a unit is selected.
    GetUnitStringIDs();
    if (!text.IsEmpty() && text.Right(1) == "%") {
        SelectUnit(IDS_PERCENT_OF_FRAMESET);
        // The sign is cut off because the unit list shows it: "50%" becomes 50 with the percent
        // unit.
        CSizeEditCtrl::SetControlValue(text.Left(text.GetLength() - 1));
    } else if (!text.IsEmpty() && (text[0] == '*' || text.Right(1) == "*")) {
        // "*" takes what the other entries leave; "2*" twice the share of "*".
        SelectUnit(IDS_ALL_REMAINING);
        SetWindowText(text[0] == '*' ? CString() : text.Left(text.GetLength() - 1));
    } else {
        CSizeEditCtrl::SetControlValue(text);
    }
    // The unit may have changed above, and it decides whether the number can be edited.
    EnableForUnit();
}

BOOL CFramesetSizeEditCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    // An empty entry would leave the list with a hole the browser reads as no size.
    if (HasSlot() && GetControlValue().IsEmpty()) {
        if (pMsgId)
            *pMsgId = IDS_ENTER_NUMERIC_VALUE;
        return FALSE;
    }
    return TRUE;
}

BOOL CFramesetSizeEditCtrl::IsModified() {
    // The edit is disabled while "all remaining" is chosen; the choice still counts.
    if (!HasSlot())
        return FALSE;
    return GetControlValue().CompareNoCase(m_strBaseline) != 0;
}

void CFramesetSizeEditCtrl::SaveToTag() {
    // Other edits may have written their entries to the same list since this one was loaded.
    // Replacing a slot in an old copy would undo their changes.
    ReadList();
    if (!HasSlot())
        return;
    // With no list yet, the only slot is 0 and this value becomes the whole list. Otherwise
    // ReplaceEntry overwrites it with the rebuilt list: "100,*" with "2*" in slot 1 becomes
    // "100,2*".
    CString list = GetControlValue();
    if (!m_strList.IsEmpty() && !framesetlist::ReplaceEntry(m_strList, GetSlot(), GetControlValue(), list))
        return;
    if (list == m_strList)
        return;
    HRESULT hr = hostaccess::ItemSetAttribute(m_pOwner->GetEnclosingFrameset(), GetAttributeName(), list);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    // Updated only after a successful write, so the copy matches what the frameset was given.
    m_strList = list;
}

void CFramesetSizeEditCtrl::OnUnitListCommand(UINT nCode) {
    if (nCode != CBN_SELCHANGE)
        return;
    // "all remaining" has no number of its own: "*".
    if (GetSelectedUnitID() == IDS_ALL_REMAINING)
        SetWindowText("");
    EnableForUnit();
}

void CFramesetSizeEditCtrl::EnableForUnit() {
    // The control can be initialised before its window exists; there is nothing to enable then.
    if (!GetSafeHwnd())
        return;
    bool hasSlot = HasSlot();
    EnableWindow(hasSlot && GetSelectedUnitID() != IDS_ALL_REMAINING);
    if (CComboBox* units = GetUnitList())
        units->EnableWindow(hasSlot);
}

CFrameColsEditCtrl::CFrameColsEditCtrl(CFramesetSlotSource* pOwner)
    : CFramesetSizeEditCtrl(IDS_ATTR_COLS, pOwner) {}

int CFrameColsEditCtrl::SlotOf(int nFrameIndex, int nColumnCount) {
    // Frames fill the grid row by row. With 3 columns, index 5 is column 2 here and row 1 in the
    // ROWS edit, counted from 0.
    return nFrameIndex % nColumnCount;
}

CFrameRowsEditCtrl::CFrameRowsEditCtrl(CFramesetSlotSource* pOwner)
    : CFramesetSizeEditCtrl(IDS_ATTR_ROWS, pOwner) {}

int CFrameRowsEditCtrl::SlotOf(int nFrameIndex, int nColumnCount) {
    // Integer division drops the column part, so indexes 3 to 5 of a 3-column frameset all give
    // row 1.
    return nFrameIndex / nColumnCount;
}
