/*
 * Implements CWnd on top of the table of window records, which the methods reach through m_hWnd. A
 * message enters at WindowProc, which puts it on the message stack and offers it to OnWndMsg; that
 * searches the message maps, with commands and notifications shown to the sending child first.
 * What nobody handles goes to the window class's procedure, and a handler gets there itself
 * through Default, which takes the message from the stack. An object and its record point at each
 * other, and Attach, Detach and the destructor have to keep both sides in step. Changes of order,
 * position and content are also reported to observers.
 */
#include "platform/mfc/Wnd.h"

#include "platform/mfc/Display.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CWnd, CObject)

using namespace mfc::detail;

namespace {

// The message being handled, for CWnd::Default.
struct CurrentMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// A stack and not a single slot, because handlers send further messages: the top is the innermost
// message being handled, and the outer one is back in place when that returns.
std::vector<CurrentMessage>& MessageStack() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

// Pops in its destructor, so the stack stays balanced when a handler throws.
struct MessageScope {
    MessageScope(HWND h, UINT m, WPARAM w, LPARAM l) { MessageStack().push_back({h, m, w, l}); }
    ~MessageScope() { MessageStack().pop_back(); }
};

} // namespace

// Markers without a window of their own. SetWindowPos recognises them by address.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_hWnd) {
        return;
    }
    // The derived parts are gone: the window is destroyed without this object.
    HWND h = m_hWnd;
    // The link is cut before the window is destroyed, so the messages of its destruction cannot
    // reach this half-destroyed object. An object that is not the attached one leaves the record's
    // link alone.
    if (WindowRecord* rec = Lookup(h); rec && rec->attached == this) {
        rec->attached = nullptr;
    }
    m_hWnd = nullptr;
    DestroyWindowImpl(h);
}

// Gives the object attached to the window, and null when there is none, even if FromHandle has
// made a wrapper for it. Use this where the absence of a real object matters.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    return rec ? rec->attached : nullptr;
}

// Finds an object for any existing window: the attached one, else a wrapper made on first use and
// kept in the record. The record owns the wrapper, so callers must not delete it or keep it longer
// than the window lives.
CWnd* CWnd::FromHandle(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return nullptr;
    }
    if (rec->attached) {
        return rec->attached;
    }
    if (!rec->wrapper) {
        const WindowClassInfo& info = FindClass(rec->className);
        // A window class may supply its own wrapper type, which lets callers cast the result to
        // that control's class; otherwise a plain CWnd is made.
        rec->wrapper = info.makeWrapper ? info.makeWrapper() : std::make_unique<CWnd>();
        // The wrapper knows its window but is not entered as attached, so a real object can still
        // be attached later.
        rec->wrapper->m_hWnd = hWnd;
    }
    return rec->wrapper.get();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // An object stands for one window at a time; it must be destroyed or detached before it can
    // create another.
    if (m_hWnd) {
        return FALSE;
    }
    // The rectangle's corners become an origin and a size: left 10 and right 110 give x 10 and cx
    // 100.
    CREATESTRUCT cs;
    cs.lpCreateParams = lpParam;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.id = static_cast<int>(nID);
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    // The last chance to change the creation data or to refuse. FALSE stops here, before any
    // window exists.
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    return CreateAttached(*this, cs, nullptr) ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) {
        return FALSE;
    }
    return DestroyWindowImpl(m_hWnd) ? TRUE : FALSE;
}

// The hook runs after the attachment, so a derived class can already use m_hWnd in it. A failed
// attachment does not call it.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) {
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

// Takes over a control that exists already, such as one made from a dialog template. It fails when
// the parent has no control with that id.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) {
        return FALSE;
    }
    HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    return Detach();
}

// Refuses in three cases: the window does not exist, this object already has a window, or another
// object is attached to it. Nothing is changed then.
BOOL CWnd::Attach(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || m_hWnd || (rec->attached && rec->attached != this)) {
        return FALSE;
    }
    rec->attached = this;
    m_hWnd = hWnd;
    return TRUE;
}

// Separates object and window without destroying the window. The caller gets the handle back, or
// null if there was none.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (WindowRecord* rec = Lookup(h); rec && rec->attached == this) {
        rec->attached = nullptr;
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// Passes the message being handled on to the class procedure. It answers 0 outside any message,
// and also when the innermost message belongs to another window, since that one is not this
// object's to handle.
LRESULT CWnd::Default() {
    auto& stack = MessageStack();
    if (stack.empty() || stack.back().hWnd != m_hWnd) {
        return 0;
    }
    // Taken as a copy because the class procedure may send more messages; these grow the vector
    // and would leave a reference dangling.
    CurrentMessage m = stack.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// The message stays on the stack for the whole handling, the class procedure included. Default
// depends on that.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    MessageScope scope(m_hWnd, message, wParam, lParam);
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallClassProc(m_hWnd, message, wParam, lParam);
}

// TRUE means handled, with the answer in pResult. FALSE makes WindowProc fall back on the class
// procedure, and pResult is then left untouched.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) {
            *pResult = 0;
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result)) {
            *pResult = result;
            return TRUE;
        }
        return FALSE;
    }
    default:
        return DispatchMapEntry(message, 0, 0, wParam, lParam, pResult);
    }
}

// The control that sent the command may handle it first, through its own object; if it does, this
// window's map is not searched.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND hCtrl = reinterpret_cast<HWND>(lParam);
    // Holds just for direct children. Commands without a control, such as the cancel that Escape
    // sends, have a null handle and go straight to the map.
    if (hCtrl && ::GetParent(hCtrl) == m_hWnd) {
        if (CWnd* child = FromHandlePermanent(hCtrl)) {
            LRESULT result = 0;
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) {
                return TRUE;
            }
        }
    }
    // The handler's answer is dropped here; OnWndMsg answers a handled WM_COMMAND with 0.
    LRESULT result = 0;
    // The high word of wParam is the notification code and the low word is the control id.
    return DispatchMapEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, &result);
}

// Follows the path of OnCommand, but code and id come from the NMHDR and the handler's answer is
// kept, as some notifications ask a question. TVN_SELCHANGING, for one, can be refused.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) {
        return FALSE;
    }
    if (header->hwndFrom && ::GetParent(header->hwndFrom) == m_hWnd) {
        if (CWnd* child = FromHandlePermanent(header->hwndFrom)) {
            if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) {
                return TRUE;
            }
        }
    }
    return DispatchMapEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam,
                            pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Runs on the child's object with a message number shifted by WM_REFLECT_BASE. The shift keeps a
// control's handlers for its own notifications apart from those for WM_COMMAND and WM_NOTIFY
// arriving from its children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND:
        return DispatchMapEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam,
                                pResult);
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        return DispatchMapEntry(WM_REFLECT_BASE + WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom),
                                wParam, lParam, pResult);
    }
    default:
        return DispatchMapEntry(WM_REFLECT_BASE + message, 0, 0, wParam, lParam, pResult);
    }
}

// Hands the message now being handled to the child's object. It needs an attached object and a
// message in progress, and gives FALSE without them.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    auto& stack = MessageStack();
    if (!child || stack.empty()) {
        return FALSE;
    }
    // Takes the answer when the caller passes no place for one, because the handlers write through
    // the pointer.
    LRESULT dummy = 0;
    CurrentMessage m = stack.back();
    return child->OnChildNotify(m.message, m.wParam, m.lParam, pResult ? pResult : &dummy);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// The end of each chain of maps: no base, and a single entry whose null handler stops the scan.
const ::mfc::MessageMap* CWnd::GetThisMessageMap() {
    static const ::mfc::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const ::mfc::MessageMap map{nullptr, entries};
    return &map;
}

const ::mfc::MessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// Searches from the most derived class's map towards the base, so a derived entry is met before a
// base entry for the same message.
BOOL CWnd::DispatchMapEntry(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                            LRESULT* pResult) {
    // Commands and notifications, plain or reflected, must also match in code and id. Other
    // messages match by number alone.
    const bool keyed = message == WM_COMMAND || message == WM_NOTIFY ||
                       message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY;
    for (const ::mfc::MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const ::mfc::MessageMapEntry* e = map->entries; e && e->handler; ++e) {
            if (e->message != message) {
                continue;
            }
            // An entry covers a range of ids with both ends included: with idFirst 10 and idLast
            // 12, the ids 10, 11 and 12 match.
            if (keyed && (e->code != code || id < e->idFirst || id > e->idLast)) {
                continue;
            }
            LRESULT result = 0;
            // A handler that returns false has declined: the search goes on, through later entries
            // and then the base maps, and its result is discarded.
            if (e->handler(this, message, wParam, lParam, &result)) {
                *pResult = result;
                return TRUE;
            }
        }
        if (map->base == nullptr) {
            break;
        }
    }
    return FALSE;
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

// Returns the previous id, or 0 when there is no window.
int CWnd::SetDlgCtrlID(int nID) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return 0;
    }
    int old = rec->id;
    rec->id = nID;
    return old;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    *phWnd = ::GetDlgItem(m_hWnd, nID);
}
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

// Moves a child window below another parent and returns the old one. Top-level windows are
// refused, and so is a null new parent.
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    WindowRecord* rec = Lookup(m_hWnd);
    WindowRecord* newParent = pWndNewParent ? Lookup(pWndNewParent->m_hWnd) : nullptr;
    if (!rec || !newParent || !rec->parent) {
        return nullptr;
    }
    for (WindowRecord* p = newParent; p; p = p->parent) {
        if (p == rec) {
            return nullptr; // a window cannot become its own descendant
        }
    }
    WindowRecord* old = rec->parent;
    // The parent's list owns its children, so the record is taken out as a unique_ptr and handed
    // on. It stays at the same address, which keeps rec and the handle valid. At the end of the
    // new list it is lowest in z-order.
    std::unique_ptr<WindowRecord> owned = Unlink(rec);
    rec->parent = newParent;
    newParent->children.push_back(std::move(owned));
    NotifyObservers(m_hWnd, WindowChange::Order);
    return FromHandle(old->handle);
}

// For a child the parent counts as owner; a top-level window gives the owner stored in its record.
CWnd* CWnd::GetOwner() const {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return nullptr;
    }
    return rec->parent ? FromHandle(rec->parent->handle) : FromHandle(rec->owner);
}

CWnd* CWnd::GetTopLevelParent() const {
    WindowRecord* rec = Lookup(m_hWnd);
    while (rec && rec->parent) {
        rec = rec->parent;
    }
    return rec ? FromHandle(rec->handle) : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}
CWnd* CWnd::GetTopWindow() const {
    return GetWindow(GW_CHILD);
}
CWnd* CWnd::GetNextWindow(UINT nFlag) const {
    return GetWindow(nFlag);
}

// A window is not its own child, so that case is sorted out before the helper, which would accept
// it.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    if (!pWnd || !m_hWnd || pWnd->m_hWnd == m_hWnd) {
        return FALSE;
    }
    return IsSelfOrDescendant(m_hWnd, pWnd->m_hWnd) ? TRUE : FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(NextTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious != FALSE));
}

// Finds the next visible and enabled control in the same group, wrapping round at its ends. The
// control must be a direct child of this window, else the result is null; with no other usable
// control in the group it is returned itself.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    WindowRecord* dlg = Lookup(m_hWnd);
    WindowRecord* ctl = pWndCtl ? Lookup(pWndCtl->m_hWnd) : nullptr;
    if (!dlg || !ctl || ctl->parent != dlg) {
        return nullptr;
    }
    // The group: from the last WS_GROUP child at or before the control up to the next one.
    auto& kids = dlg->children;
    int index = 0;
    while (kids[index].get() != ctl) {
        ++index;
    }
    // Stops at index 0 when no child before the control has WS_GROUP, so the controls ahead of the
    // first such style form a group too.
    int first = index;
    while (first > 0 && !(kids[first]->style & WS_GROUP)) {
        --first;
    }
    int last = index + 1;
    while (last < static_cast<int>(kids.size()) && !(kids[last]->style & WS_GROUP)) {
        ++last;
    }
    const int n = last - first;
    for (int step = 1; step < n; ++step) {
        // Counts inside the group and adds n so that a negative remainder wraps. With first 2,
        // last 5 and index 2, one step back gives (-1 % 3 + 3) % 3 = 2, which is child 4.
        int i = first + (((index - first) + (bPrevious ? -step : step)) % n + n) % n;
        if ((kids[i]->style & WS_VISIBLE) && !(kids[i]->style & WS_DISABLED)) {
            return FromHandle(kids[i]->handle);
        }
    }
    return pWndCtl;
}

CString CWnd::GetClassName() const {
    return CString(mfc::WindowClassName(m_hWnd));
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    ::SetWindowText(m_hWnd, lpszString);
}
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const {
    rString = GetWindowText();
}
CString CWnd::GetWindowText() const {
    return CString(mfc::WindowText(m_hWnd));
}
int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLength(m_hWnd);
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString = CString(mfc::WindowText(::GetDlgItem(m_hWnd, nID)));
    return rString.GetLength();
}

// Accepts blanks, a minus sign if bSigned, digits and blanks again, and nothing else. Any other
// text gives 0, so lpTrans is what tells a failure from a real zero.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    std::string text = mfc::WindowText(::GetDlgItem(m_hWnd, nID));
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (bSigned && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    std::size_t digits = 0;
    // Stops once the value no longer fits in 32 bits, which keeps long input from overflowing it.
    // For "99999999999" the loop ends after ten digits and the checks below fail.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 0x100000000LL) {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    const bool ok = digits > 0 && i == text.size() && value <= (bSigned ? 0x7FFFFFFFLL : 0xFFFFFFFFLL);
    if (lpTrans) {
        *lpTrans = ok ? TRUE : FALSE;
    }
    if (!ok) {
        return 0;
    }
    // A negative value travels in the unsigned result: -5 returns as 4294967291, and the caller
    // casts it back to int.
    return static_cast<UINT>(negative ? -value : value);
}

// The same bits print differently: 0xFFFFFFFF gives "-1" when signed and "4294967295" when not.
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    std::string text = bSigned ? std::to_string(static_cast<int>(nValue)) : std::to_string(nValue);
    SetDlgItemText(nID, text.c_str());
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}

// Relies on the group's buttons having ids in one range; ids without a control are skipped. A
// check id outside the range leaves the whole group unchecked.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        HWND h = ::GetDlgItem(m_hWnd, id);
        if (h) {
            ::SendMessage(h, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

// Gives the first checked id in the range, or 0 when none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        HWND h = ::GetDlgItem(m_hWnd, id);
        if (h && ::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE));
}

// Removes before it adds, so a bit named in both ends up set. FALSE means that nothing changed,
// whether for want of a window or because the style was already so.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return FALSE;
    }
    DWORD style = (rec->style & ~dwRemove) | dwAdd;
    if (style == rec->style) {
        return FALSE;
    }
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
    return TRUE;
}

// Works as ModifyStyle does, on the extended style.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return FALSE;
    }
    DWORD style = (rec->exStyle & ~dwRemove) | dwAdd;
    if (style == rec->exStyle) {
        return FALSE;
    }
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(style));
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    POINT o = ClientOrigin(Lookup(m_hWnd));
    lpPoint->x -= o.x;
    lpPoint->y -= o.y;
}

// Both corners move by the same origin, so the size is kept.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    POINT o = ClientOrigin(Lookup(m_hWnd));
    lpRect->left -= o.x;
    lpRect->right -= o.x;
    lpRect->top -= o.y;
    lpRect->bottom -= o.y;
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    POINT o = ClientOrigin(Lookup(m_hWnd));
    lpPoint->x += o.x;
    lpPoint->y += o.y;
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    POINT o = ClientOrigin(Lookup(m_hWnd));
    lpRect->left += o.x;
    lpRect->right += o.x;
    lpRect->top += o.y;
    lpRect->bottom += o.y;
}

// Goes by way of screen coordinates. With client origins of (100,50) here and (30,20) in the
// target, a corner at (5,5) becomes (105,55) and then (75,35). A null target leaves screen
// coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ClientToScreen(lpRect);
    if (pwndTo) {
        pwndTo->ScreenToClient(lpRect);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo) {
            pwndTo->ScreenToClient(&lpPoint[i]);
        }
    }
}

// Needs SWP_NOZORDER, because a null window to insert after would otherwise mean the top of the
// z-order.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL) {
    SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

// Works in a fixed order: z-order, then rectangle, then visibility. A window that is shown here
// therefore appears in its new place.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return FALSE;
    }
    // Kept apart from the object, because observers and the WM_MOVE and WM_SIZE handlers may
    // detach it. The later steps need no more than the handle.
    HWND self = m_hWnd;
    // The z-order is the order of the parent's list, topmost first, so it is changed for child
    // windows alone.
    if (!(nFlags & SWP_NOZORDER) && rec->parent) {
        HWND after = pWndInsertAfter == &wndTop      ? HWND_TOP
                     : pWndInsertAfter == &wndBottom ? HWND_BOTTOM
                     : pWndInsertAfter               ? pWndInsertAfter->m_hWnd
                                                     : HWND_TOP;
        auto& kids = rec->parent->children;
        WindowRecord* afterRec = Lookup(after);
        // A window to insert after that has another parent, or no longer exists, leaves the order
        // as it is.
        if (after == HWND_TOP || after == HWND_BOTTOM || (afterRec && afterRec->parent == rec->parent)) {
            // A window cannot be placed after itself; the order then stays and no one is notified.
            if (afterRec != rec) {
                auto it = std::find_if(kids.begin(), kids.end(), [&](auto& p) { return p.get() == rec; });
                std::unique_ptr<WindowRecord> owned = std::move(*it);
                kids.erase(it);
                // The position is looked up after the removal, as erasing invalidates iterators
                // and shifts the later children. Moving A behind C in A, B, C leaves B, C, finds C
                // at 1 and inserts at 2: B, C, A.
                auto pos = kids.begin();
                if (after == HWND_BOTTOM) {
                    pos = kids.end();
                } else if (afterRec) {
                    pos =
                        std::find_if(kids.begin(), kids.end(), [&](auto& p) { return p.get() == afterRec; }) +
                        1;
                }
                kids.insert(pos, std::move(owned));
                NotifyObservers(self, WindowChange::Order);
            }
        }
    }
    RECT old = rec->rect;
    RECT now = old;
    // Moving carries the old size along and resizing starts from the new origin, so either works
    // alone. From left 10 and right 110, x 20 gives right 120, and cx 50 then gives right 70.
    if (!(nFlags & SWP_NOMOVE)) {
        now.left = x;
        now.top = y;
        now.right = x + (old.right - old.left);
        now.bottom = y + (old.bottom - old.top);
    }
    if (!(nFlags & SWP_NOSIZE)) {
        // A negative size becomes 0, so right never lies left of left, nor bottom above top.
        now.right = now.left + std::max(cx, 0);
        now.bottom = now.top + std::max(cy, 0);
    }
    // An unchanged rectangle sends nothing. The new one is stored before anyone is told, so
    // handlers that ask for it see the new values.
    if (!(now == old)) {
        rec->rect = now;
        NotifyObservers(self, WindowChange::Position);
        // WM_MOVE is sent for a changed origin and WM_SIZE for a changed size. Coordinates are
        // packed as 16-bit words: a left of -5 travels as 0xFFFB and has to be read as a signed
        // value.
        if (now.left != old.left || now.top != old.top) {
            ::SendMessage(self, WM_MOVE, 0,
                          MAKELPARAM(static_cast<WORD>(now.left), static_cast<WORD>(now.top)));
        }
        if ((now.right - now.left) != (old.right - old.left) ||
            (now.bottom - now.top) != (old.bottom - old.top)) {
            ::SendMessage(
                self, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(now.right - now.left), static_cast<WORD>(now.bottom - now.top)));
        }
    }
    if (nFlags & SWP_SHOWWINDOW) {
        ::ShowWindow(self, SW_SHOWNA);
    }
    if (nFlags & SWP_HIDEWINDOW) {
        ::ShowWindow(self, SW_HIDE);
    }
    return TRUE;
}

// Centres a top-level window on the screen; child windows and the argument are ignored. With a
// screen width of 1920 and a window of 400, x is 760. A window wider than the screen starts at 0,
// not left of it.
void CWnd::CenterWindow(CWnd*) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec || rec->parent) {
        return;
    }
    const int sw = ::GetSystemMetrics(SM_CXSCREEN);
    const int sh = ::GetSystemMetrics(SM_CYSCREEN);
    const int w = rec->rect.right - rec->rect.left;
    const int h = rec->rect.bottom - rec->rect.top;
    SetWindowPos(nullptr, std::max(0, (sw - w) / 2), std::max(0, (sh - h) / 2), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

CWnd* CWnd::SetFocus() {
    return FromHandle(SetFocusImpl(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(GetFocusImpl());
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
}

// The pointer leads into the window's record and is good for as long as that lives. It is null
// when the window has no font set.
CFont* CWnd::GetFont() const {
    WindowRecord* rec = Lookup(m_hWnd);
    return rec && rec->hasFont ? &rec->font : nullptr;
}

// Nothing is painted here: invalidating tells the observers that the content has changed.
// UpdateWindow has therefore nothing to do.
void CWnd::Invalidate(BOOL) {
    NotifyChanged(WindowChange::Content);
}
void CWnd::InvalidateRect(LPCRECT, BOOL) {
    NotifyChanged(WindowChange::Content);
}
void CWnd::UpdateWindow() {}
BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT) {
    NotifyChanged(WindowChange::Content);
    return TRUE;
}
// Turning redraw off does not hold back notifications; turning it on again announces the content
// once.
void CWnd::SetRedraw(BOOL bRedraw) {
    if (bRedraw) {
        NotifyChanged(WindowChange::Content);
    }
}

// The caller owns the new object and has to give it to ReleaseDC, which deletes it.
CDC* CWnd::GetDC() {
    return new CDC(this);
}
int CWnd::ReleaseDC(CDC* pDC) {
    delete pDC;
    return 1;
}

// Modal loops are known by the window's handle, so EndModalLoop ends the one that was started for
// the same window.
int CWnd::RunModalLoop(DWORD) {
    return mfc::RunModalLoop(m_hWnd);
}
BOOL CWnd::ContinueModal() {
    return mfc::IsInModalLoop(m_hWnd) ? TRUE : FALSE;
}
void CWnd::EndModalLoop(int nResult) {
    mfc::EndModalLoop(m_hWnd, nResult);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::NotifyChanged(WindowChange what) const {
    NotifyObservers(m_hWnd, what);
}

// This and the handlers below pass the original message on through Default. Their arguments are
// not used, so a derived handler that calls its base with changed values does not change what the
// class procedure sees.
int CWnd::OnCreate(LPCREATESTRUCT) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
// Returns the class's own answer about the keys it wants; a derived class overrides it to claim
// keys such as Tab or Enter from the dialog handling.
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
