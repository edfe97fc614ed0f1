/*
 * Sends the window model's requests to one current display and passes window events on to it and
 * to the registered observers. The current display is the one last set, or a built-in headless one
 * while none is set. Events enter through the detail functions, while measuring, choosers and help
 * go to GetDisplay directly. The message box helpers at the end work from the style bits alone and
 * touch no shared state.
 */
#include "platform/mfc/Display.h"

#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>

namespace mfc {
namespace {

std::vector<WindowObserver*>& Observers() {
    static std::vector<WindowObserver*> observers;
    return observers;
}

Display* g_display = nullptr;

Display& BuiltInDisplay() {
    static HeadlessDisplay display;
    return display;
}

// The current display is told first and skipped in the list, so one that is also registered is not
// told twice. An observer removed during a pass is still called from the copy, so it must stay
// alive until the pass ends.
template <class F> void ForEachObserver(F&& f) {
    f(GetDisplay());
    // Copied: an observer may remove itself while being told.
    std::vector<WindowObserver*> observers = Observers();
    for (WindowObserver* o : observers) {
        if (o != &GetDisplay()) {
            f(*o);
        }
    }
}

} // namespace

void AddWindowObserver(WindowObserver* observer) {
    if (observer && std::find(Observers().begin(), Observers().end(), observer) == Observers().end()) {
        Observers().push_back(observer);
    }
}

void RemoveWindowObserver(WindowObserver* observer) {
    std::erase(Observers(), observer);
}

Display& GetDisplay() {
    return g_display ? *g_display : BuiltInDisplay();
}
void SetDisplay(Display* display) {
    g_display = display;
}

// Keeps the raw pointer, so a null (built-in display) is restored as null. Nested scopes must end
// in reverse order of their creation.
DisplayScope::DisplayScope(Display& display) : m_previous(g_display) {
    g_display = &display;
}
DisplayScope::~DisplayScope() {
    g_display = m_previous;
}

ChooserAnswer Choose(const ChooserRequest& request) {
    return GetDisplay().Choose(request);
}
void ShowHelp(HWND owner, const std::string& topic) {
    GetDisplay().ShowHelp(owner, topic);
}

std::vector<int> MessageBoxButtons(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

int MessageBoxDefaultButton(UINT style) {
    std::vector<int> buttons = MessageBoxButtons(style);
    // MB_YESNO with MB_DEFBUTTON2 gives 0x100 >> 8 = 1, which is IDNO. An index past the last
    // button is cut to the last one: MB_DEFBUTTON3 on a plain MB_OK box still answers IDOK.
    std::size_t index = (style & MB_DEFMASK) >> 8;
    return buttons[std::min(index, buttons.size() - 1)];
}

const char* ButtonName(int id) {
    switch (id) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "Abort";
    case IDRETRY:
        return "Retry";
    case IDIGNORE:
        return "Ignore";
    case IDYES:
        return "Yes";
    case IDNO:
        return "No";
    case IDCLOSE:
        return "Close";
    case IDHELP:
        return "Help";
    case IDTRYAGAIN:
        return "Try Again";
    case IDCONTINUE:
        return "Continue";
    default:
        return "?";
    }
}

namespace detail {

void NotifyObservers(HWND hWnd, WindowChange what) {
    // A change to a window that has left the table is dropped, so observers can look up the handle
    // they are given.
    if (!Lookup(hWnd)) {
        return;
    }
    ForEachObserver([&](WindowObserver& o) { o.OnWindowChanged(hWnd, what); });
}

void NotifyCreated(HWND hWnd) {
    ForEachObserver([&](WindowObserver& o) { o.OnWindowCreated(hWnd); });
}

void NotifyDestroyed(HWND hWnd) {
    ForEachObserver([&](WindowObserver& o) { o.OnWindowDestroyed(hWnd); });
}

} // namespace detail
} // namespace mfc
