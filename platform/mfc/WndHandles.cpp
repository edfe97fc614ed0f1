// The window functions on handles (SendMessage, GetWindow, EnableWindow, ...)
// and the window model's own queries over handles.

#include "platform/mfc/Display.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>

using namespace mfc::detail;

// Delivery is a direct call that returns the handler's result. An attached CWnd object receives
// the message through its WindowProc; a window without one goes straight to its class procedure.
// The handler may destroy the window, so callers must look the handle up again before using a
// record.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return 0;
    }
    if (rec->attached) {
        return rec->attached->WindowProc(message, wParam, lParam);
    }
    return CallClassProc(hWnd, message, wParam, lParam);
}

BOOL IsWindow(HWND hWnd) {
    return Lookup(hWnd) ? TRUE : FALSE;
}

// A top-level window has no parent record and answers with its owner, which may be null.
HWND GetParent(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return nullptr;
    }
    return rec->parent ? rec->parent->handle : rec->owner;
}

HWND GetWindow(HWND hWnd, UINT nCmd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return nullptr;
    }
    if (nCmd == GW_CHILD) {
        return rec->children.empty() ? nullptr : rec->children.front()->handle;
    }
    if (nCmd == GW_OWNER) {
        return rec->owner;
    }
    auto& list = SiblingList(*rec);
    // A live record is held in its sibling list, so the search finds it, and the neighbour steps
    // below rely on that. The order is the order of creation, since CreateRecord appends.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == rec; });
    switch (nCmd) {
    case GW_HWNDFIRST:
        return list.front()->handle;
    case GW_HWNDLAST:
        return list.back()->handle;
    case GW_HWNDNEXT:
        return (it + 1) == list.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
        return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default:
        return nullptr;
    }
}

HWND GetDlgItem(HWND hDlg, int nID) {
    WindowRecord* rec = Lookup(hDlg);
    if (!rec) {
        return nullptr;
    }
    // Looks at direct children only; if several share an id, the first one created wins.
    for (auto& c : rec->children) {
        if (c->id == nID) {
            return c->handle;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    return rec ? rec->id : 0;
}

HWND GetFocus() {
    return GetFocusImpl();
}
HWND SetFocus(HWND hWnd) {
    return SetFocusImpl(hWnd);
}

BOOL IsWindowEnabled(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    return rec && !(rec->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return FALSE;
    }
    // A window counts as visible only if it and all its ancestors carry WS_VISIBLE, so hiding a
    // dialog hides its controls without touching their styles.
    for (; rec; rec = rec->parent) {
        if (!(rec->style & WS_VISIBLE)) {
            return FALSE;
        }
    }
    return TRUE;
}

// Returns whether the window was disabled before the call, not whether the call succeeded; a dead
// handle also gives FALSE.
BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return FALSE;
    }
    const BOOL wasDisabled = (rec->style & WS_DISABLED) ? TRUE : FALSE;
    // True when nothing would change: enabling a window that was not disabled, or disabling one
    // that was. No notification or WM_ENABLE is sent then.
    if ((bEnable != FALSE) == (wasDisabled == FALSE)) {
        return wasDisabled;
    }
    if (bEnable) {
        rec->style &= ~WS_DISABLED;
    } else {
        rec->style |= WS_DISABLED;
        // A window that is disabled loses the keyboard focus.
        HWND focus = GetFocusImpl();
        if (focus && IsSelfOrDescendant(hWnd, focus)) {
            SetFocusImpl(nullptr);
        }
    }
    NotifyObservers(hWnd, WindowChange::Style);
    ::SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return FALSE;
    }
    const BOOL wasVisible = (rec->style & WS_VISIBLE) ? TRUE : FALSE;
    // Every command other than SW_HIDE simply means show; no minimized or maximized state is
    // recorded here.
    const bool show = nCmdShow != SW_HIDE;
    if (show == (wasVisible != FALSE)) {
        return wasVisible;
    }
    if (show) {
        rec->style |= WS_VISIBLE;
    } else {
        rec->style &= ~WS_VISIBLE;
        // The style bit is already cleared when the focus is dropped, so a kill-focus handler sees
        // the window as hidden. The handler may also destroy the window, which is why only the
        // handle is used from here on.
        HWND focus = GetFocusImpl();
        if (focus && IsSelfOrDescendant(hWnd, focus)) {
            SetFocusImpl(nullptr);
        }
    }
    NotifyObservers(hWnd, WindowChange::Style);
    ::SendMessage(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    return wasVisible;
}

LONG GetWindowLong(HWND hWnd, int nIndex) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return 0;
    }
    switch (nIndex) {
    case GWL_STYLE:
        return static_cast<LONG>(rec->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(rec->exStyle);
    case GWL_ID:
        return rec->id;
    default:
        return 0;
    }
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return 0;
    }
    LONG old = GetWindowLong(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE: {
        DWORD style = static_cast<DWORD>(dwNewLong);
        // The exclusive or leaves just the bits that differ. Changes of WS_DISABLED and WS_VISIBLE
        // go through EnableWindow and ShowWindow, so the focus is dropped and the messages are
        // sent as for a direct call.
        DWORD changed = style ^ rec->style;
        if (changed & WS_DISABLED) {
            ::EnableWindow(hWnd, (style & WS_DISABLED) ? FALSE : TRUE);
        }
        if (changed & WS_VISIBLE) {
            ::ShowWindow(hWnd, (style & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
        }
        // The calls above run handlers that may destroy the window, so the record is fetched
        // again. If only the enabled or visible bit differed, the style normally matches by now
        // and observers are not told twice.
        if ((rec = Lookup(hWnd)) != nullptr && rec->style != style) {
            rec->style = style;
            NotifyObservers(hWnd, WindowChange::Style);
        }
        break;
    }
    case GWL_EXSTYLE:
        if (rec->exStyle != static_cast<DWORD>(dwNewLong)) {
            rec->exStyle = static_cast<DWORD>(dwNewLong);
            NotifyObservers(hWnd, WindowChange::Style);
        }
        break;
    case GWL_ID:
        rec->id = dwNewLong;
        break;
    default:
        break;
    }
    return old;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount) {
    // A buffer without room for even one character is refused before any message is sent.
    if (!Lookup(hWnd) || nMaxCount <= 0) {
        return 0;
    }
    return static_cast<int>(
        ::SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString) {
    if (!Lookup(hWnd)) {
        return FALSE;
    }
    // A null string is sent as empty text, so handlers need not expect null from this path.
    return ::SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : "")) ? TRUE
                                                                                                  : FALSE;
}

int GetWindowTextLength(HWND hWnd) {
    return static_cast<int>(::SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || nMaxCount <= 0) {
        return 0;
    }
    return CopyOut(rec->className, lpClassName, static_cast<std::size_t>(nMaxCount));
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || !lpRect) {
        return FALSE;
    }
    // A record's rectangle is relative to its parent, so the origins of all ancestors are added.
    // With a top-level parent at (100, 50), a child whose left and top are 10 and 20 is reported
    // at (110, 70).
    POINT o = ClientOrigin(rec->parent);
    *lpRect = RECT{rec->rect.left + o.x, rec->rect.top + o.y, rec->rect.right + o.x, rec->rect.bottom + o.y};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || !lpRect) {
        return FALSE;
    }
    *lpRect = RECT{0, 0, rec->rect.right - rec->rect.left, rec->rect.bottom - rec->rect.top};
    return TRUE;
}

BOOL DestroyWindow(HWND hWnd) {
    return DestroyWindowImpl(hWnd) ? TRUE : FALSE;
}

int GetSystemMetrics(int nIndex) {
    return mfc::GetDisplay().GetSystemMetrics(nIndex);
}

namespace mfc {

// Asks through messages, so a control or attached object that answers the text messages itself is
// respected.
std::string WindowText(HWND hWnd) {
    if (!detail::Lookup(hWnd)) {
        return {};
    }
    int length = ::GetWindowTextLength(hWnd);
    // One extra character leaves room for the terminator that the copy needs; the resize below
    // cuts the string to the count really copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = ::GetWindowText(hWnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

std::string WindowClassName(HWND hWnd) {
    detail::WindowRecord* rec = detail::Lookup(hWnd);
    return rec ? rec->className : std::string();
}

// Returns a copy of the handles, not the live list, so a caller may destroy windows while going
// through it; handles of destroyed windows then stop resolving instead of dangling.
std::vector<HWND> ChildWindows(HWND hWnd) {
    std::vector<HWND> result;
    if (detail::WindowRecord* rec = detail::Lookup(hWnd)) {
        for (auto& c : rec->children) {
            result.push_back(c->handle);
        }
    }
    return result;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> result;
    for (detail::WindowRecord* rec : detail::TopLevelRecords()) {
        result.push_back(rec->handle);
    }
    return result;
}

std::size_t LiveWindowCount() {
    return detail::LiveCount();
}

} // namespace mfc
