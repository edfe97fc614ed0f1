// The keyboard focus and the tab order: the one focused window, moving the
// focus with the kill/set-focus notifications, the dialog manager's tab and
// group moves.

#include "platform/mfc/WndTable.h"

#include <algorithm>

namespace mfc::detail {
namespace {

// The focused window; the window whose WM_KILLFOCUS is being sent; a count of
// focus moves, by which a move made inside a focus notification is noticed.
HWND g_focus = nullptr;
HWND g_killing = nullptr;
std::uint64_t g_focusGeneration = 0;

} // namespace

// Sends no messages and notifies no observer. DestroyWindowImpl calls it before WM_DESTROY, so
// handlers of that message no longer find the focus inside the dying window.
void ForgetFocusWithin(HWND hWnd) {
    if (g_focus && IsSelfOrDescendant(hWnd, g_focus)) {
        g_focus = nullptr;
    }
}

void NotifyFocusChange(HWND hWnd, UINT message) {
    NMHDR header;
    NotifyParent(hWnd, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
}

namespace {
// Walks the children depth first in list order. A child container marked WS_EX_CONTROLPARENT is
// replaced by its own contents, and a hidden or disabled one contributes nothing. Other children
// are added without a check, as IsTabCandidate filters them later.
void CollectTabOrder(WindowRecord& dlg, std::vector<HWND>& out) {
    for (auto& c : dlg.children) {
        if ((c->exStyle & WS_EX_CONTROLPARENT) && (c->style & WS_CHILD)) {
            if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
                CollectTabOrder(*c, out);
            }
            continue;
        }
        out.push_back(c->handle);
    }
}

bool IsTabCandidate(HWND h) {
    WindowRecord* rec = Lookup(h);
    return rec && (rec->style & WS_TABSTOP) && (rec->style & WS_VISIBLE) && !(rec->style & WS_DISABLED);
}
} // namespace

std::vector<HWND> TabOrder(HWND hDlg) {
    std::vector<HWND> out;
    if (WindowRecord* dlg = Lookup(hDlg)) {
        CollectTabOrder(*dlg, out);
    }
    return out;
}

// Returns hFrom itself when no other window can take the focus, so the caller may get back the
// window it started from, or null if there was none.
HWND NextTabItem(HWND hDlg, HWND hFrom, bool previous) {
    std::vector<HWND> order = TabOrder(hDlg);
    if (order.empty()) {
        return hFrom;
    }
    // A window inside a control (a combo box's edit part) stands for the control.
    HWND from = hFrom;
    auto position = order.end();
    // Climbs from the starting window towards the dialog until an ancestor is found in the order;
    // reaching the dialog ends the search with no position.
    while (from) {
        position = std::find(order.begin(), order.end(), from);
        if (position != order.end()) {
            break;
        }
        WindowRecord* rec = Lookup(from);
        from = (rec && rec->parent && rec->parent->handle != hDlg) ? rec->parent->handle : nullptr;
    }
    const int n = static_cast<int>(order.size());
    // With no position the start lies just outside the list. For n = 3, a forward search starts at
    // -1 and first tries 0, and a backward one starts at 3 and first tries 2.
    int start = position == order.end() ? (previous ? n : -1) : static_cast<int>(position - order.begin());
    for (int step = 1; step <= n; ++step) {
        int i = previous ? start - step : start + step;
        // The remainder of a negative number is negative in C++, hence the added n: going back
        // from 0 with n = 3 gives -1, then 2.
        i = ((i % n) + n) % n;
        if (order[i] == from && from) {
            break;
        }
        if (IsTabCandidate(order[i])) {
            return order[i];
        }
    }
    return hFrom;
}

// Accepts the combo box itself or a direct child of it; deeper descendants yield null.
HWND ComboOf(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return nullptr;
    }
    if (rec->className == kComboBoxClass) {
        return rec->handle;
    }
    if (rec->parent && rec->parent->className == kComboBoxClass) {
        return rec->parent->handle;
    }
    return nullptr;
}

// Returns the window that had the focus before. Each message sent here may run a handler that
// moves the focus or destroys windows, so handles are looked up again and the generation is
// compared after sending.
HWND SetFocusImpl(HWND hWnd) {
    if (hWnd && !Lookup(hWnd)) {
        return nullptr;
    }
    if (WindowRecord* rec = Lookup(hWnd); rec && rec->className == kComboBoxClass) {
        // The focus of a drop-down combo box lives in its edit part.
        for (auto& c : rec->children) {
            if (c->className == kEditClass) {
                hWnd = c->handle;
                break;
            }
        }
    }
    HWND old = g_focus;
    if (!Lookup(old)) {
        old = nullptr;
    }
    if (old == hWnd) {
        // While WM_KILLFOCUS is being sent, g_focus still names the old window. A handler that
        // sets the focus back to it ends up here, and the raised count makes the outer call give
        // up its move.
        if (hWnd && hWnd == g_killing) {
            ++g_focusGeneration; // a kill-focus handler keeps the focus where it is
        }
        return old;
    }
    HWND oldCombo = ComboOf(old);
    HWND newCombo = ComboOf(hWnd);
    // A move made from inside the old window's kill-focus handler skips this block, so that window
    // is not sent WM_KILLFOCUS a second time.
    if (old && old != g_killing) {
        HWND saved = g_killing;
        g_killing = old;
        const std::uint64_t generation = ++g_focusGeneration;
        ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        // Moves between parts of the same combo box are not reported to its parent.
        if (oldCombo && oldCombo != newCombo) {
            NotifyParent(oldCombo, CBN_KILLFOCUS);
        }
        g_killing = saved;
        if (g_focusGeneration != generation) {
            return old; // a kill-focus handler moved the focus itself
        }
        // The handler may have destroyed the window that was to receive the focus; the old one
        // then keeps it.
        if (hWnd && !Lookup(hWnd)) {
            return old;
        }
    }
    ++g_focusGeneration;
    // Stored before the observers and WM_SETFOCUS run, so a handler asking for the focus already
    // sees the new window.
    g_focus = hWnd;
    if (old) {
        NotifyObservers(old, WindowChange::Focus);
    }
    if (hWnd) {
        NotifyObservers(hWnd, WindowChange::Focus);
        const std::uint64_t generation = g_focusGeneration;
        ::SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
        // If the WM_SETFOCUS handler moved the focus on, the combo box's notification would be out
        // of date and is dropped.
        if (g_focusGeneration == generation && newCombo && newCombo != oldCombo) {
            NotifyParent(newCombo, CBN_SETFOCUS);
        }
    }
    return old;
}

HWND GetFocusImpl() {
    if (!Lookup(g_focus)) {
        g_focus = nullptr;
    }
    return g_focus;
}

void GotoDlgCtrl(HWND hCtrl) {
    if (!Lookup(hCtrl)) {
        return;
    }
    ::SetFocus(hCtrl);
    // Read back instead of using hCtrl, because a combo box passes the focus to its edit part and
    // a handler may redirect it. An edit control reached this way has all its text selected.
    HWND focus = GetFocusImpl();
    if (WindowRecord* rec = Lookup(focus); rec && rec->className == kEditClass) {
        ::SendMessage(focus, EM_SETSEL, 0, -1);
    }
}

bool DialogManager(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_NEXTDLGCTL: {
        result = 0;
        // A nonzero low word means wParam is the handle of the control to go to; otherwise wParam
        // gives the direction, nonzero for the previous control.
        if (LOWORD(static_cast<DWORD_PTR>(lParam))) {
            GotoDlgCtrl(reinterpret_cast<HWND>(wParam));
            return true;
        }
        HWND top = hDlg;
        HWND next = NextTabItem(top, GetFocusImpl(), wParam != 0);
        if (next) {
            GotoDlgCtrl(next);
        }
        return true;
    }
    case WM_CLOSE:
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        result = 0;
        return true;
    default:
        return false;
    }
}

} // namespace mfc::detail
