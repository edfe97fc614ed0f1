/*
 * Keeps a row of tabs as a list of captions, data values and state bits, and works out where the
 * tabs lie from the width of their text. The CTabCtrl methods hold no tab data themselves: they
 * pack their arguments into window messages, which TabProc answers from the TabState in the
 * window's record. Inserting and deleting move the current index along, so that it stays on the
 * same tab while that tab exists. Changes made by message are reported to observers;
 * UserSelectItem adds the dialogue with the parent window around such a message.
 */
#include "platform/mfc/TabCtrl.h"

#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace mfc::detail {
namespace {

constexpr int kTabHeight = 20;

struct TabItem {
    std::string text;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabState : ControlState {
    std::vector<TabItem> items;
    // Index of the current tab, -1 exactly while there are no tabs: the first insertion makes tab
    // 0 current, and later changes keep the index in range.
    int current = -1;
    // Stays -1 until TCM_SETCURFOCUS names a tab; until then the current tab is reported as the
    // focused one.
    int focus = -1;
};

int TabWidth(const WindowRecord& rec, const std::string& text) {
    return TextWidth(rec, text) + 12;
}

// Copies the fields named by the mask and leaves the rest, so it serves both a new tab and a
// partial update. A null text pointer leaves the caption as it was.
void ApplyItem(TabItem& item, const TCITEM& tc) {
    if ((tc.mask & TCIF_TEXT) && tc.pszText) {
        item.text = tc.pszText;
    }
    if (tc.mask & TCIF_PARAM) {
        item.param = tc.lParam;
    }
    if (tc.mask & TCIF_STATE) {
        // Replaces the bits inside dwStateMask and keeps the others: state 5 with mask 3 and new
        // value 2 gives 4 | 2 = 6.
        item.state = (item.state & ~tc.dwStateMask) | (tc.dwState & tc.dwStateMask);
    }
}

} // namespace

std::unique_ptr<ControlState> MakeTabState() {
    return std::make_unique<TabState>();
}

LRESULT TabProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<TabState>();
    HWND h = rec.handle;
    const int n = static_cast<int>(s.items.size());
    // The wrappers widen a signed index to WPARAM; going back through INT_PTR restores a negative
    // one, so that the range checks below can refuse it. For TCM_ADJUSTRECT wParam is a flag and
    // this value is not used.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case TCM_GETITEMCOUNT:
        return n;
    case TCM_INSERTITEM: {
        auto* tc = reinterpret_cast<const TCITEM*>(lParam);
        if (!tc || index < 0) {
            return -1;
        }
        // An index past the end appends: 10 with three tabs becomes 3. The answer is this adjusted
        // position, not the one asked for.
        const int at = std::min(index, n);
        TabItem item;
        ApplyItem(item, *tc);
        s.items.insert(s.items.begin() + at, std::move(item));
        // A tab inserted at or before the current one pushes it right, so the index follows: with
        // tab 0 current, inserting at 0 makes it 1. Without this the selection would jump to the
        // new tab.
        if (s.current >= at) {
            ++s.current;
        }
        if (s.current < 0) {
            s.current = 0;
        }
        NotifyObservers(h, WindowChange::Content);
        return at;
    }
    case TCM_DELETEITEM:
        if (index < 0 || index >= n) {
            return FALSE;
        }
        s.items.erase(s.items.begin() + index);
        // When the current tab goes, its right neighbour takes over at the same index, or the new
        // last tab if there is none: deleting tab 2 of three gives min(2, 1) = 1. The size is read
        // afresh because n still counts the deleted tab.
        if (s.current == index) {
            s.current = s.items.empty() ? -1 : std::min(index, static_cast<int>(s.items.size()) - 1);
        } else if (s.current > index) {
            --s.current;
        }
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    case TCM_DELETEALLITEMS:
        s.items.clear();
        s.current = -1;
        NotifyObservers(h, WindowChange::Content);
        return TRUE;
    case TCM_GETITEM: {
        auto* tc = reinterpret_cast<TCITEM*>(lParam);
        if (!tc || index < 0 || index >= n) {
            return FALSE;
        }
        const TabItem& item = s.items[static_cast<std::size_t>(index)];
        if (tc->mask & TCIF_TEXT) {
            CopyOutItemText(item.text, tc->pszText, tc->cchTextMax);
        }
        if (tc->mask & TCIF_PARAM) {
            tc->lParam = item.param;
        }
        if (tc->mask & TCIF_STATE) {
            tc->dwState = item.state & tc->dwStateMask;
        }
        return TRUE;
    }
    case TCM_SETITEM: {
        auto* tc = reinterpret_cast<const TCITEM*>(lParam);
        if (!tc || index < 0 || index >= n) {
            return FALSE;
        }
        TabItem& item = s.items[static_cast<std::size_t>(index)];
        // The copy lets the handler report a content change for a new caption or state alone; a
        // new data value changes nothing on display and stays silent.
        TabItem before = item;
        ApplyItem(item, *tc);
        if (item.text != before.text || item.state != before.state) {
            NotifyObservers(h, WindowChange::Content);
        }
        return TRUE;
    }
    case TCM_GETCURSEL:
        return s.current;
    // Answers the previously current index. With a tab in range there is always a current one, so
    // -1 means that the index was refused. Choosing the current tab again succeeds without telling
    // observers.
    case TCM_SETCURSEL: {
        if (index < 0 || index >= n) {
            return -1;
        }
        const int old = s.current;
        if (old != index) {
            s.current = index;
            NotifyObservers(h, WindowChange::Selection);
        }
        return old;
    }
    case TCM_GETCURFOCUS:
        return s.focus >= 0 ? s.focus : s.current;
    case TCM_SETCURFOCUS:
        if (index >= 0 && index < n) {
            s.focus = index;
        }
        return 0;
    case TCM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || index < 0 || index >= n) {
            return FALSE;
        }
        // Tabs lie side by side from x = 2, so the left edge is the sum of the widths before it.
        // Texts 30 and 40 wide give tabs of 42 and 52: tab 0 spans 2 to 44, tab 1 spans 44 to 96,
        // both from y = 2 to 22.
        int x = 2;
        for (int i = 0; i < index; ++i) {
            x += TabWidth(rec, s.items[static_cast<std::size_t>(i)].text);
        }
        *r = RECT{x, 2, x + TabWidth(rec, s.items[static_cast<std::size_t>(index)].text), 2 + kTabHeight};
        return TRUE;
    }
    // A nonzero wParam turns a display area into the window rectangle around it, zero does the
    // reverse, and the two undo each other. A window of 0, 0, 200, 100 has the display area 4, 24,
    // 196, 96.
    case TCM_ADJUSTRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) {
            return 0;
        }
        // The display area lies inside a frame below the row of tabs.
        if (wParam) {
            r->left -= 4;
            r->right += 4;
            r->top -= kTabHeight + 4;
            r->bottom += 4;
        } else {
            r->left += 4;
            r->right -= 4;
            r->top += kTabHeight + 4;
            r->bottom -= 4;
        }
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        NotifyFocusChange(h, message);
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog to leave the arrow keys to this control instead of using them to move
        // between controls.
        return DLGC_WANTARROWS;
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kTabControlClass, "", dwStyle, rect, pParentWnd, nID);
}
int CTabCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(TCM_GETITEMCOUNT));
}
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    // The cast is harmless to the caller's string: TCM_INSERTITEM only copies from pszText. The
    // other fields can stay unset because the mask names the text alone.
    item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS));
}
int CTabCtrl::GetCurSel() const {
    return static_cast<int>(SendMessage(TCM_GETCURSEL));
}
int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem)));
}
int CTabCtrl::GetCurFocus() const {
    return static_cast<int>(SendMessage(TCM_GETCURFOCUS));
}
void CTabCtrl::SetCurFocus(int nItem) {
    SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem));
}
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect));
}
// Reads through a fixed buffer, so at most 1023 characters come back. An index without a tab gives
// an empty string.
CString CTabCtrl::GetItemText(int nItem) const {
    char buffer[1024] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    if (!GetItem(nItem, &item)) {
        return CString();
    }
    return CString(buffer);
}
BOOL CTabCtrl::CanSelectItem(int nItem) const {
    return nItem >= 0 && nItem < GetItemCount();
}

BOOL CTabCtrl::UserSelectItem(int nItem) {
    // The handle is kept in a local because the parent's handlers may destroy the window, and
    // perhaps this object with it. From the first notification on, the code uses only the handle
    // and no member.
    HWND self = m_hWnd;
    // The range is checked before CanSelectItem, so an override is asked here only about tabs that
    // exist.
    if (!self || nItem < 0 || nItem >= GetItemCount() || !CanSelectItem(nItem)) {
        return FALSE;
    }
    if (nItem == GetCurSel()) {
        return TRUE;
    }
    NMHDR header;
    if (mfc::detail::NotifyParent(self, header, TCN_SELCHANGING)) {
        return FALSE; // the parent keeps the current tab
    }
    if (!::IsWindow(self)) {
        return FALSE;
    }
    ::SendMessage(self, TCM_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    NMHDR changed;
    mfc::detail::NotifyParent(self, changed, TCN_SELCHANGE);
    // The parent may have closed the window or chosen another tab while handling TCN_SELCHANGE, so
    // success is judged by what is current now.
    return ::IsWindow(self) && ::SendMessage(self, TCM_GETCURSEL, 0, 0) == nItem;
}
