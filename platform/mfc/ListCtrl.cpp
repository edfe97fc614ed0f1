/*
 * Implements the report-view list control in two halves. The CListCtrl methods at the end hold no
 * data: they pack their arguments into LVITEM, LVCOLUMN and similar structures and send an LVM_
 * message. ListViewProc answers those messages from the ListViewState kept in the window's record.
 * Changes are announced to observers through NotifyObservers, and item insertions, deletions and
 * state changes also go to the parent through NotifyList. The parent's handler may delete rows or
 * destroy the window while it runs, so code that touches rows after such a call must look up the
 * window and check the index again.
 */
#include "platform/mfc/ListCtrl.h"

#include "platform/mfc/WndTable.h"

#include <algorithm>

// Supplies the run-time class data that DECLARE_DYNAMIC promises in the header, naming CWnd as the
// base so that IsKindOf works through the chain.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace mfc::detail {
namespace {

// Row and header heights are fixed pixel values shared by LVM_GETITEMRECT, LVM_SUBITEMHITTEST and
// LVM_GETCOUNTPERPAGE, so a row's rectangle and the hit test on it agree.
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 20;

// A column is identified only by its position in the columns vector; inserting or deleting one
// renumbers those to its right.
struct ListColumn {
    std::string text;
    int width = 0;
    int fmt = LVCFMT_LEFT;
};

// Cell i belongs to column i. A row may hold fewer cells than there are columns, because Cell adds
// the absent ones on demand.
struct ListRow {
    std::vector<std::string> cells;
    // The caller's own value: it is stored, compared and handed back in notifications and sort
    // callbacks, but never dereferenced here.
    LPARAM param = 0;
    // LVIS_ bits such as selected and focused. Write them through SetState or ChangeState,
    // otherwise the parent gets no LVN_ITEMCHANGING or LVN_ITEMCHANGED.
    UINT state = 0;
};

// All the data of one list window. It hangs on the WindowRecord, so a reference to it is good only
// as long as that record lives.
struct ListViewState : ControlState {
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    COLORREF bk = 0xFFFFFF;
    COLORREF textBk = 0xFFFFFF;
    COLORREF text = 0;
    DWORD extended = 0;
};

// Returns the cell for a column, growing the row with empty strings when it is too short: asking
// for column 3 in a row of one cell resizes it to four. Even read paths can therefore change the
// row, and may move its strings in memory. sub must not be negative, since it is converted to an
// unsigned index.
std::string& Cell(ListRow& row, int sub) {
    if (static_cast<int>(row.cells.size()) <= sub) {
        row.cells.resize(static_cast<std::size_t>(sub) + 1);
    }
    return row.cells[static_cast<std::size_t>(sub)];
}

// Rows start below the header, or at the top edge when LVS_NOCOLUMNHEADER hides it.
int HeaderHeight(const WindowRecord& rec) {
    return (rec.style & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
}

// Sends one list notification and returns the parent's answer. A non-zero answer matters for
// LVN_ITEMCHANGING, where it refuses the change, and for LVN_DELETEALLITEMS, where it turns off
// the notices for single rows.
LRESULT NotifyList(HWND h, UINT code, int item, UINT newState, UINT oldState, UINT changed, LPARAM param) {
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.uNewState = newState;
    nm.uOldState = oldState;
    nm.uChanged = changed;
    nm.lParam = param;
    return NotifyParent(h, nm.hdr, code);
}

// Changes one row's state with LVN_ITEMCHANGING / LVN_ITEMCHANGED; false when refused.
bool ChangeState(HWND h, int item, UINT state, UINT mask) {
    WindowRecord* rec = Lookup(h);
    if (!rec) {
        return false;
    }
    auto& s = rec->State<ListViewState>();
    if (item < 0 || item >= static_cast<int>(s.rows.size())) {
        return false;
    }
    const UINT old = s.rows[static_cast<std::size_t>(item)].state;
    // Only bits in mask change. With old 3, state 0 and mask 2, the result is (3 & ~2) | (0 & 2) =
    // 1.
    const UINT now = (old & ~mask) | (state & mask);
    // An unchanged state counts as success and sends nothing, which lets SetState run over all the
    // other rows without a flood of notifications.
    if (now == old) {
        return true;
    }
    // Copied out because the row itself may be gone by the time LVN_ITEMCHANGED needs the value.
    const LPARAM param = s.rows[static_cast<std::size_t>(item)].param;
    if (NotifyList(h, LVN_ITEMCHANGING, item, now, old, LVIF_STATE, param)) {
        return false;
    }
    // The parent has just run its LVN_ITEMCHANGING handler and may have destroyed the window or
    // removed rows, so the record, the rows and the index are all checked afresh before the write.
    rec = Lookup(h);
    if (!rec) {
        return false;
    }
    auto& rows = rec->State<ListViewState>().rows;
    if (item >= static_cast<int>(rows.size())) {
        return false;
    }
    rows[static_cast<std::size_t>(item)].state = now;
    NotifyObservers(h, WindowChange::Selection);
    NotifyList(h, LVN_ITEMCHANGED, item, now, old, LVIF_STATE, param);
    return true;
}

// Applies a state change to one row, or to every row when item is negative, as LVM_SETITEMSTATE
// allows for index -1. Unlike ChangeState, it also takes focus, or a single selection, away from
// the other rows first.
void SetState(HWND h, int item, UINT state, UINT mask) {
    WindowRecord* rec = Lookup(h);
    if (!rec) {
        return;
    }
    // The count is read once, though handlers may shrink the list during the loops. That is
    // harmless because ChangeState looks up the window and tests the index on each call.
    const int n = static_cast<int>(rec->State<ListViewState>().rows.size());
    const bool single = (rec->style & LVS_SINGLESEL) != 0;
    if (item < 0) {
        for (int i = 0; i < n; ++i) {
            ChangeState(h, i, state, mask);
        }
        return;
    }
    // One row holds the focus; with LVS_SINGLESEL one row is selected.
    UINT exclusive = 0;
    // Only setting a bit is exclusive; clearing focus or selection on a row leaves its neighbours
    // alone.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED)) {
        exclusive |= LVIS_FOCUSED;
    }
    if (single && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED)) {
        exclusive |= LVIS_SELECTED;
    }
    // The others are cleared before the target is set. In a single-selection list with row 2
    // selected, choosing row 5 tells the parent first that 2 lost the selection and then that 5
    // gained it.
    if (exclusive) {
        for (int i = 0; i < n; ++i) {
            if (i != item) {
                ChangeState(h, i, 0, exclusive);
            }
        }
    }
    ChangeState(h, item, state, mask);
}

// Orders rows by the text of their first cell, ignoring case, ascending unless LVS_SORTDESCENDING
// is set. The stable sort keeps rows with equal text in their previous order. It is run on
// insertion only, so later text changes do not move a row.
void SortRows(WindowRecord& rec) {
    auto& rows = rec.State<ListViewState>().rows;
    const bool descending = (rec.style & LVS_SORTDESCENDING) != 0;
    std::stable_sort(rows.begin(), rows.end(), [&](const ListRow& a, const ListRow& b) {
        // The conditional yields a temporary string, whose life the const reference extends to the
        // end of the comparison. Rows without cells sort as empty text.
        const std::string& x = a.cells.empty() ? std::string() : a.cells[0];
        const std::string& y = b.cells.empty() ? std::string() : b.cells[0];
        int c = CompareNoCase(x, y);
        return descending ? c > 0 : c < 0;
    });
}

} // namespace

// Gives the caller ownership of a fresh state object. ListViewProc casts the record's state to
// this type, so the two belong to the same window class.
std::unique_ptr<ControlState> MakeListViewState() {
    return std::make_unique<ListViewState>();
}

// Handles one message for one list window. rec and s are valid on entry; branches that call the
// parent and then need the rows again go through Lookup(h) instead of these references.
LRESULT ListViewProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<ListViewState>();
    HWND h = rec.handle;
    // Both counts are snapshots from before the message takes effect; after an insertion or
    // deletion they are out of date.
    const int nRows = static_cast<int>(s.rows.size());
    const int nCols = static_cast<int>(s.columns.size());
    // Going through the signed INT_PTR restores negative indexes: a caller's -1 arrives as an
    // all-ones WPARAM and becomes -1 again. Messages that use wParam for something else ignore
    // this value.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LVM_INSERTCOLUMN: {
        auto* col = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!col || index < 0) {
            return -1;
        }
        // An index past the end appends the column, and the position really used is returned.
        const int at = std::min(index, nCols);
        ListColumn c;
        if ((col->mask & LVCF_TEXT) && col->pszText) {
            c.text = col->pszText;
        }
        // Without an explicit width the column is sized to its heading plus 12 pixels.
        c.width = (col->mask & LVCF_WIDTH) ? col->cx : TextWidth(rec, c.text) + 12;
        c.fmt = (col->mask & LVCF_FMT) ? col->fmt : LVCFMT_LEFT;
        s.columns.insert(s.columns.begin() + at, c);
        // Cells at and after the new column move one place right so that text stays under its own
        // heading. Shorter rows need nothing, as Cell fills the gap later.
        for (ListRow& row : s.rows) {
            if (static_cast<int>(row.cells.size()) > at) {
                row.cells.insert(row.cells.begin() + at, std::string());
            }
        }
        NotifyObservers(h, WindowChange::Content);
        return at;
    }
    case LVM_DELETECOLUMN:
        if (index < 0 || index >= nCols) {
            return FALSE;
        }
        s.columns.erase(s.columns.begin() + index);
        // The column's cells go with it, otherwise everything to the right would show under the
        // wrong heading.
        for (ListRow& row : s.rows) {
            if (static_cast<int>(row.cells.size()) > index) {
                row.cells.erase(row.cells.begin() + index);
            }
        }
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    case LVM_GETCOLUMN: {
        auto* col = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!col || index < 0 || index >= nCols) {
            return FALSE;
        }
        const ListColumn& c = s.columns[static_cast<std::size_t>(index)];
        // The caller's mask selects which fields are filled in; the rest of its structure is left
        // as it was.
        if (col->mask & LVCF_TEXT) {
            CopyOutItemText(c.text, col->pszText, col->cchTextMax);
        }
        if (col->mask & LVCF_WIDTH) {
            col->cx = c.width;
        }
        if (col->mask & LVCF_FMT) {
            col->fmt = c.fmt;
        }
        // The subitem number reported is simply the column's position, the same number that
        // indexes the cells of a row.
        if (col->mask & LVCF_SUBITEM) {
            col->iSubItem = index;
        }
        return TRUE;
    }
    case LVM_SETCOLUMN: {
        auto* col = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!col || index < 0 || index >= nCols) {
            return FALSE;
        }
        ListColumn& c = s.columns[static_cast<std::size_t>(index)];
        if ((col->mask & LVCF_TEXT) && col->pszText) {
            c.text = col->pszText;
        }
        if (col->mask & LVCF_WIDTH) {
            c.width = col->cx;
        }
        if (col->mask & LVCF_FMT) {
            c.fmt = col->fmt;
        }
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    }
    case LVM_GETCOLUMNCOUNT:
        return nCols;
    case LVM_GETCOLUMNWIDTH:
        return (index >= 0 && index < nCols) ? s.columns[static_cast<std::size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH: {
        if (index < 0 || index >= nCols) {
            return FALSE;
        }
        int cx = static_cast<int>(lParam);
        // The two special widths ask for a computed size: the widest cell in the column, with the
        // heading counted too for LVSCW_AUTOSIZE_USEHEADER, plus 12 pixels.
        if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
            int widest = cx == LVSCW_AUTOSIZE_USEHEADER
                             ? TextWidth(rec, s.columns[static_cast<std::size_t>(index)].text)
                             : 0;
            for (ListRow& row : s.rows) {
                widest = std::max(widest, TextWidth(rec, Cell(row, index)));
            }
            cx = widest + 12;
            // lParam is tested again because cx now holds the computed width. With other columns
            // of 50 and 60 in a window 300 wide, a last column needing 92 gets max(92, 300 - 110)
            // = 190.
            if (static_cast<int>(lParam) == LVSCW_AUTOSIZE_USEHEADER && index == nCols - 1) {
                // The last column fills what the others leave of the client area.
                int others = 0;
                for (int i = 0; i < nCols - 1; ++i) {
                    others += s.columns[static_cast<std::size_t>(i)].width;
                }
                cx = std::max(cx, (rec.rect.right - rec.rect.left) - others);
            }
        }
        s.columns[static_cast<std::size_t>(index)].width = cx;
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    }
    case LVM_GETITEMCOUNT:
        return nRows;
    case LVM_INSERTITEM: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        // Only whole rows can be inserted; text for further columns is set afterwards through
        // LVM_SETITEM or LVM_SETITEMTEXT.
        if (!item || item->iItem < 0 || item->iSubItem != 0) {
            return -1;
        }
        ListRow row;
        // At least one cell is made even when there are no columns yet, because the item text is
        // written to cells[0] just below.
        row.cells.resize(static_cast<std::size_t>(std::max(nCols, 1)));
        if ((item->mask & LVIF_TEXT) && item->pszText) {
            row.cells[0] = item->pszText;
        }
        if (item->mask & LVIF_PARAM) {
            row.param = item->lParam;
        }
        // A row index beyond the end appends, so a caller can pass a very large number to add at
        // the bottom.
        int at = std::min(item->iItem, nRows);
        s.rows.insert(s.rows.begin() + at, std::move(row));
        // A sorting list overrides the requested position. The new row is then searched for by
        // item value and text, because the notification, the state change and the return value all
        // need its final index.
        if (rec.style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
            const LPARAM param = item->lParam;
            SortRows(rec);
            for (int i = 0; i < static_cast<int>(s.rows.size()); ++i) {
                if (s.rows[static_cast<std::size_t>(i)].param == param &&
                    s.rows[static_cast<std::size_t>(i)].cells[0] == (item->pszText ? item->pszText : "")) {
                    at = i;
                    break;
                }
            }
        }
        NotifyObservers(h, WindowChange::Content);
        NotifyList(h, LVN_INSERTITEM, at, 0, 0, 0, item->lParam);
        // The row enters with state 0 and gets its initial state only after LVN_INSERTITEM. Going
        // through SetState sends the usual change notifications and keeps focus and single
        // selection exclusive.
        if ((item->mask & LVIF_STATE) && item->stateMask) {
            SetState(h, at, item->state, item->stateMask);
        }
        return at;
    }
    case LVM_DELETEITEM: {
        if (index < 0 || index >= nRows) {
            return FALSE;
        }
        // Sent while the row still exists, so the parent can read it and release whatever its item
        // value refers to.
        NotifyList(h, LVN_DELETEITEM, index, 0, 0, 0, s.rows[static_cast<std::size_t>(index)].param);
        WindowRecord* r = Lookup(h);
        if (!r) {
            return FALSE;
        }
        auto& rows = r->State<ListViewState>().rows;
        // The handler may have removed rows itself, so the index is checked against the current
        // size before erasing.
        if (index < static_cast<int>(rows.size())) {
            rows.erase(rows.begin() + index);
        }
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    }
    case LVM_DELETEALLITEMS: {
        // A zero answer means the parent wants LVN_DELETEITEM for each row as well; a non-zero
        // answer skips those notices. The item index is -1 because no single row is meant.
        if (!NotifyList(h, LVN_DELETEALLITEMS, -1, 0, 0, 0, 0)) {
            for (int i = 0; i < nRows; ++i) {
                // Each notification can change or destroy the list, so the window and the row
                // count are looked up for every step. The rows stay in place during the loop,
                // which keeps i valid as an index.
                WindowRecord* r = Lookup(h);
                if (!r || i >= static_cast<int>(r->State<ListViewState>().rows.size())) {
                    break;
                }
                NotifyList(h, LVN_DELETEITEM, i, 0, 0, 0,
                           r->State<ListViewState>().rows[static_cast<std::size_t>(i)].param);
            }
        }
        // The rows are cleared whichever answer the parent gave: it controls the notices, not the
        // deletion.
        if (WindowRecord* r = Lookup(h)) {
            r->State<ListViewState>().rows.clear();
            NotifyObservers(h, WindowChange::Content);
        }
        return TRUE;
    }
    case LVM_GETITEM: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item || item->iItem < 0 || item->iItem >= nRows) {
            return FALSE;
        }
        ListRow& row = s.rows[static_cast<std::size_t>(item->iItem)];
        if (item->mask & LVIF_TEXT) {
            CopyOutItemText(Cell(row, item->iSubItem), item->pszText, item->cchTextMax);
        }
        if (item->mask & LVIF_PARAM) {
            item->lParam = row.param;
        }
        if (item->mask & LVIF_STATE) {
            // Only the state bits named in stateMask are returned; with a mask of 0 the result is
            // 0.
            item->state = row.state & item->stateMask;
        }
        return TRUE;
    }
    case LVM_SETITEM: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || item->iItem < 0 || item->iItem >= nRows || item->iSubItem < 0) {
            return FALSE;
        }
        ListRow& row = s.rows[static_cast<std::size_t>(item->iItem)];
        if (item->mask & LVIF_TEXT) {
            std::string text = item->pszText ? item->pszText : "";
            // Observers are told only when the text really differs, so writing the same value
            // repeatedly causes no update. Null text is stored as an empty string.
            if (Cell(row, item->iSubItem) != text) {
                Cell(row, item->iSubItem) = std::move(text);
                NotifyObservers(h, WindowChange::Content);
            }
        }
        if (item->mask & LVIF_PARAM) {
            row.param = item->lParam;
        }
        if (item->mask & LVIF_STATE) {
            SetState(h, item->iItem, item->state, item->stateMask);
        }
        return TRUE;
    }
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        // The negative test on iSubItem protects Cell, which would turn it into a huge unsigned
        // index. A column beyond the last is accepted and reads as empty text.
        if (!item || index < 0 || index >= nRows || item->iSubItem < 0) {
            return 0;
        }
        return CopyOutItemText(Cell(s.rows[static_cast<std::size_t>(index)], item->iSubItem), item->pszText,
                               item->cchTextMax);
    }
    case LVM_SETITEMTEXT: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (!item || index < 0 || index >= nRows || item->iSubItem < 0) {
            return FALSE;
        }
        std::string text = item->pszText ? item->pszText : "";
        std::string& cell = Cell(s.rows[static_cast<std::size_t>(index)], item->iSubItem);
        if (cell != text) {
            cell = std::move(text);
            NotifyObservers(h, WindowChange::Content);
        }
        return TRUE;
    }
    case LVM_GETNEXTITEM: {
        // Only the selected and focused flags are honoured. A row must have all the requested
        // bits, and with neither flag the next row matches whatever its state.
        const UINT flags = static_cast<UINT>(lParam) & (LVNI_SELECTED | LVNI_FOCUSED);
        // The search starts after index, so -1 begins at row 0 and passing back the last result
        // continues the walk.
        for (int i = std::max(index + 1, 0); i < nRows; ++i) {
            if ((s.rows[static_cast<std::size_t>(i)].state & flags) == flags) {
                return i;
            }
        }
        return -1;
    }
    case LVM_SETITEMSTATE: {
        auto* item = reinterpret_cast<const LVITEM*>(lParam);
        // A negative index is let through on purpose: SetState takes it to mean every row.
        if (!item || index >= nRows) {
            return FALSE;
        }
        SetState(h, index, item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        if (index < 0 || index >= nRows) {
            return 0;
        }
        return static_cast<LRESULT>(s.rows[static_cast<std::size_t>(index)].state &
                                    static_cast<UINT>(lParam));
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(s.rows.begin(), s.rows.end(),
                             [](const ListRow& r) { return (r.state & LVIS_SELECTED) != 0; });
    // Rows do not scroll in this control, and LVM_GETTOPINDEX reports row 0, so all this can
    // answer is whether the row exists.
    case LVM_ENSUREVISIBLE:
        return index >= 0 && index < nRows;
    case LVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || index < 0 || index >= nRows) {
            return FALSE;
        }
        // The rectangle is both input and output: its left member carries the LVIR_ code and must
        // be read before the result overwrites it.
        const int code = r->left;
        int width = 0;
        for (const ListColumn& c : s.columns) {
            width += c.width;
        }
        if (code == LVIR_LABEL && !s.columns.empty()) {
            width = s.columns[0].width;
        }
        // With the header shown, row 2 spans 20 + 2 * 17 = 54 to 71; without it, 34 to 51.
        // LVIR_LABEL is as wide as the first column, other codes as wide as all columns together.
        const int top = HeaderHeight(rec) + index * kRowHeight;
        *r = RECT{0, top, width, top + kRowHeight};
        return TRUE;
    }
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) {
            return -1;
        }
        // The miss result is written first, so each early return leaves the caller with item -1
        // and LVHT_NOWHERE.
        info->iItem = -1;
        info->iSubItem = 0;
        info->flags = LVHT_NOWHERE;
        const int y = info->pt.y - HeaderHeight(rec);
        // Points on the header give a negative y. They must be caught before the division, which
        // rounds toward zero and would turn -5 / 17 into row 0.
        if (y < 0 || info->pt.x < 0) {
            return -1;
        }
        const int row = y / kRowHeight;
        int x = info->pt.x;
        int sub = 0;
        // Walks the columns, taking off each width until x falls inside one. With widths 100 and
        // 50 and the header shown, point (120, 60) gives row 40 / 17 = 2 and column 1, with 20
        // pixels left over.
        for (; sub < nCols && x >= s.columns[static_cast<std::size_t>(sub)].width; ++sub) {
            x -= s.columns[static_cast<std::size_t>(sub)].width;
        }
        if (row >= nRows || sub >= nCols) {
            return -1;
        }
        info->iItem = row;
        info->iSubItem = sub;
        info->flags = LVHT_ONITEMLABEL;
        return row;
    }
    case LVM_GETTOPINDEX:
        return 0;
    case LVM_GETCOUNTPERPAGE:
        // Counts whole rows only: a height of 200 with a header gives 180 / 17 = 10. The lower
        // bound of 0 covers windows shorter than their header.
        return std::max(0, ((rec.rect.bottom - rec.rect.top) - HeaderHeight(rec)) / kRowHeight);
    case LVM_FINDITEM: {
        auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (!find) {
            return -1;
        }
        // Starts after index, like LVM_GETNEXTITEM. When both flags are set, a row matches if
        // either its item value or its first cell fits; text must match in full, ignoring case.
        for (int i = std::max(index + 1, 0); i < nRows; ++i) {
            ListRow& row = s.rows[static_cast<std::size_t>(i)];
            if ((find->flags & LVFI_PARAM) && row.param == find->lParam) {
                return i;
            }
            if ((find->flags & LVFI_STRING) && find->psz && EqualsNoCase(Cell(row, 0), find->psz)) {
                return i;
            }
        }
        return -1;
    }
    case LVM_SORTITEMS: {
        auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (!compare) {
            return FALSE;
        }
        const LPARAM sortData = static_cast<LPARAM>(wParam);
        // The callback receives the item values of two rows, not their indexes, plus the caller's
        // sort data from wParam. It must give a consistent order and must not add or remove rows,
        // as the vector is being rearranged under it.
        std::stable_sort(s.rows.begin(), s.rows.end(), [&](const ListRow& a, const ListRow& b) {
            return compare(a.param, b.param, sortData) < 0;
        });
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    }
    // The row range is not used; observers are told that the content as a whole changed.
    case LVM_REDRAWITEMS:
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    case LVM_GETBKCOLOR:
        return s.bk;
    case LVM_SETBKCOLOR:
        s.bk = static_cast<COLORREF>(lParam);
        NotifyObservers(h, WindowChange::Style);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return s.textBk;
    case LVM_SETTEXTBKCOLOR:
        s.textBk = static_cast<COLORREF>(lParam);
        NotifyObservers(h, WindowChange::Style);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return s.text;
    case LVM_SETTEXTCOLOR:
        s.text = static_cast<COLORREF>(lParam);
        NotifyObservers(h, WindowChange::Style);
        return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = s.extended;
        // A mask of 0 means all bits, so the new value replaces the old one entirely. With old
        // 0x21, mask 0x20 and value 0, the result is 0x01. The previous style is returned.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        s.extended = (s.extended & ~mask) | (static_cast<DWORD>(lParam) & mask);
        NotifyObservers(h, WindowChange::Style);
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return s.extended;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        NotifyFocusChange(h, message);
        return 0;
    case WM_GETDLGCODE:
        // Tells the dialog manager to leave arrow keys and characters to the list instead of using
        // them to move between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

namespace {
// Turns a row index into an opaque POSITION and back. The offset of one keeps row 0 apart from the
// null pointer that ends an iteration: row 0 becomes 1, and 1 becomes row 0 again.
struct ListPositionAccess {
    static POSITION From(int index) {
        return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(index) + 1);
    }
    static int To(POSITION pos) { return static_cast<int>(reinterpret_cast<std::intptr_t>(pos)) - 1; }
};
} // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kListViewClass, "", dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMN column;
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    // The cast only satisfies the structure's non-const member; the insert handler reads the text
    // and does not write it.
    column.pszText = const_cast<char*>(lpszColumnHeading);
    // Leaving LVCF_WIDTH out for -1 makes the handler size the column to its heading.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    return static_cast<BOOL>(
        SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
    return static_cast<BOOL>(
        SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), cx));
}
int CListCtrl::GetColumnCount() const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNCOUNT));
}
int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<char*>(lpszItem);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

// Returns the text as a CString of any ordinary length. A bad row yields an empty string, since
// the message then returns 0.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // Grows the buffer until the text fits.
    for (int size = 256;; size *= 4) {
        std::string buffer(static_cast<std::size_t>(size), '\0');
        int length = GetItemText(nItem, nSubItem, buffer.data(), size);
        // A length below size - 1 shows that the text was not cut off; one that fills the buffer
        // may have been, so the next try is four times larger: 256, 1024, 4096 and so on. The size
        // limit ends the loop before the int can overflow.
        if (length < size - 1 || size > (1 << 26)) {
            buffer.resize(static_cast<std::size_t>(std::max(length, 0)));
            return CString(buffer);
        }
    }
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return static_cast<int>(
        SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEM item;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<char*>(lpszText);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

// Returns 0 for a row that does not exist, which cannot be told apart from a stored value of 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!GetItem(&item)) {
        return 0;
    }
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(
        SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask)));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item;
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
}
UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

// Starts a walk over the selected rows; null means that nothing is selected. Use the result with
// GetNextSelectedItem until the position becomes null.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? nullptr : ListPositionAccess::From(first);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int current = ListPositionAccess::To(pos);
    // The following selected row is found before the current one is returned, so pos already
    // points ahead. Positions are plain row indexes underneath: deleting or sorting rows during
    // the walk makes pos refer to a different row.
    int next = GetNextItem(current, LVNI_SELECTED);
    pos = next < 0 ? nullptr : ListPositionAccess::From(next);
    return current;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // Passes the requested part in through the rectangle, as LVM_GETITEMRECT expects. lpRect must
    // not be null, and after a failure its left member still holds the code.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

// Shares the subitem hit test, so a point over any column finds the row, not just one over the
// first. Use SubItemHitTest when the column is needed too.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info;
    info.pt = pt;
    int item = static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (pFlags) {
        *pFlags = info.flags;
    }
    return item;
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX));
}
int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE));
}
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const {
    return static_cast<int>(
        SendMessage(LVM_FINDITEM, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo)));
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
}
COLORREF CListCtrl::GetBkColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR));
}
BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextBkColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR));
}
BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR));
}
BOOL CListCtrl::SetTextColor(COLORREF cr) {
    return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr)));
}
DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // The mask of 0 replaces the whole extended style, so to add one flag, combine it with
    // GetExtendedStyle first.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
