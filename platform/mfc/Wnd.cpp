#include "platform/mfc/Wnd.h"

#include "platform/mfc/Display.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace mfc::detail {
namespace {

// Slots of the window table. A handle packs (generation << 32) | (index + kIndexBase)
// so that a reused slot never answers an old handle, and no handle collides
// with the small values HWND_TOP, HWND_BOTTOM, HWND_TOPMOST and HWND_NOTOPMOST.
constexpr std::uintptr_t kIndexBase = 16;

struct Slot {
    std::uint32_t generation = 1;
    WindowRecord* record = nullptr;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<WindowRecord>> topLevel;
    std::size_t live = 0;
};

Table& GetTable() {
    static Table table;
    return table;
}

HWND MakeHandle(std::uint32_t index, std::uint32_t generation) {
    auto bits = (static_cast<std::uintptr_t>(generation) << 32) | (index + kIndexBase);
    return reinterpret_cast<HWND>(bits);
}

// The message being handled, for CWnd::Default.
struct CurrentMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<CurrentMessage>& MessageStack() {
    static std::vector<CurrentMessage> stack;
    return stack;
}

struct MessageScope {
    MessageScope(HWND h, UINT m, WPARAM w, LPARAM l) { MessageStack().push_back({h, m, w, l}); }
    ~MessageScope() { MessageStack().pop_back(); }
};

// Focus state.
HWND g_focus = nullptr;
HWND g_killing = nullptr;
std::uint64_t g_focusGeneration = 0;

} // namespace

WindowRecord* Lookup(HWND hWnd) {
    if (!hWnd) {
        return nullptr;
    }
    auto bits = reinterpret_cast<std::uintptr_t>(hWnd);
    auto low = bits & 0xFFFFFFFFu;
    if (low < kIndexBase) {
        return nullptr;
    }
    auto index = low - kIndexBase;
    auto generation = static_cast<std::uint32_t>(bits >> 32);
    auto& table = GetTable();
    if (index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[index];
    if (slot.generation != generation) {
        return nullptr;
    }
    return slot.record;
}

std::size_t LiveCount() {
    return GetTable().live;
}

std::vector<WindowRecord*> TopLevelRecords() {
    std::vector<WindowRecord*> result;
    for (auto& rec : GetTable().topLevel) {
        result.push_back(rec.get());
    }
    return result;
}

WindowRecord* CreateRecord(const CREATESTRUCT& cs) {
    WindowRecord* parent = nullptr;
    const bool child = (cs.style & WS_CHILD) != 0;
    if (child) {
        parent = Lookup(cs.hwndParent);
        if (!parent || parent->destroying) {
            return nullptr;
        }
    }
    auto rec = std::make_unique<WindowRecord>();
    const WindowClassInfo& info = FindClass(cs.lpszClass ? cs.lpszClass : "");
    rec->className = cs.lpszClass ? cs.lpszClass : "";
    if (info.name && *info.name) {
        rec->className = info.name;
    }
    rec->text = cs.lpszName ? cs.lpszName : "";
    rec->style = cs.style;
    rec->exStyle = cs.dwExStyle;
    rec->id = child ? cs.id : 0;
    rec->rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    rec->proc = info.proc;
    if (info.makeState) {
        rec->state = info.makeState();
    }
    if (!child && cs.hwndParent) {
        WindowRecord* owner = Lookup(cs.hwndParent);
        while (owner && owner->parent) {
            owner = owner->parent;
        }
        rec->owner = owner ? owner->handle : nullptr;
    }
    if (parent && parent->hasFont) {
        rec->font = parent->font;
        rec->hasFont = true;
    }

    auto& table = GetTable();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[index];
    slot.record = rec.get();
    rec->handle = MakeHandle(index, slot.generation);
    ++table.live;

    WindowRecord* raw = rec.get();
    rec->parent = parent;
    if (parent) {
        parent->children.push_back(std::move(rec));
    } else {
        table.topLevel.push_back(std::move(rec));
    }
    NotifyCreated(raw->handle);
    return raw;
}

bool FinishCreate(HWND hWnd, const CREATESTRUCT& cs) {
    CREATESTRUCT copy = cs;
    ::SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&copy));
    if (!Lookup(hWnd)) {
        return false;
    }
    LRESULT created = ::SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&copy));
    if (created == -1) {
        DestroyWindowImpl(hWnd);
        return false;
    }
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return false;
    }
    const RECT r = rec->rect;
    ::SendMessage(hWnd, WM_SIZE, SIZE_RESTORED,
                  MAKELPARAM(static_cast<WORD>(r.right - r.left), static_cast<WORD>(r.bottom - r.top)));
    ::SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(r.left), static_cast<WORD>(r.top)));
    return Lookup(hWnd) != nullptr;
}

bool CreateAttached(CWnd& wnd, const CREATESTRUCT& cs, const CFont* font) {
    WindowRecord* rec = CreateRecord(cs);
    if (!rec) {
        return false;
    }
    HWND h = rec->handle;
    if (font) {
        rec->font = *font;
        rec->hasFont = true;
    }
    rec->attached = &wnd;
    wnd.m_hWnd = h;
    wnd.PreSubclassWindow();
    return FinishCreate(h, cs);
}

HWND CreateControl(const char* className, const char* text, DWORD style, DWORD exStyle, const RECT& rect,
                   HWND parent, int id) {
    CREATESTRUCT cs;
    cs.lpszClass = className;
    cs.lpszName = text;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = parent;
    cs.id = id;
    WindowRecord* rec = CreateRecord(cs);
    if (!rec) {
        return nullptr;
    }
    HWND h = rec->handle;
    return FinishCreate(h, cs) ? h : nullptr;
}

namespace {

bool IsSelfOrDescendant(HWND ancestor, HWND hWnd) {
    for (WindowRecord* rec = Lookup(hWnd); rec; rec = rec->parent) {
        if (rec->handle == ancestor) {
            return true;
        }
    }
    return false;
}

// Takes the record out of its parent's (or the table's) list.
std::unique_ptr<WindowRecord> Unlink(WindowRecord* rec) {
    auto& list = rec->parent ? rec->parent->children : GetTable().topLevel;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == rec; });
    if (it == list.end()) {
        return nullptr;
    }
    std::unique_ptr<WindowRecord> owned = std::move(*it);
    list.erase(it);
    return owned;
}

} // namespace

bool DestroyWindowImpl(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || rec->destroying) {
        return false;
    }
    rec->destroying = true;
    if (IsInModalLoop(hWnd)) {
        EndModalLoop(hWnd, -1);
    }
    if (g_focus && IsSelfOrDescendant(hWnd, g_focus)) {
        g_focus = nullptr; // a destroyed window takes the focus with it, quietly
    }
    NotifyDestroyed(hWnd);
    ::SendMessage(hWnd, WM_DESTROY, 0, 0);
    if ((rec = Lookup(hWnd)) == nullptr) {
        return true;
    }
    std::vector<HWND> children;
    for (auto& c : rec->children) {
        children.push_back(c->handle);
    }
    for (HWND c : children) {
        DestroyWindowImpl(c);
    }
    ::SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    if ((rec = Lookup(hWnd)) == nullptr) {
        return true;
    }
    CWnd* attached = rec->attached;
    if (attached) {
        attached->m_hWnd = nullptr;
        rec->attached = nullptr;
    }
    if (rec->wrapper) {
        rec->wrapper->m_hWnd = nullptr;
    }
    auto& table = GetTable();
    auto bits = reinterpret_cast<std::uintptr_t>(hWnd);
    auto index = (bits & 0xFFFFFFFFu) - kIndexBase;
    table.slots[index].record = nullptr;
    ++table.slots[index].generation;
    table.freeSlots.push_back(static_cast<std::uint32_t>(index));
    --table.live;
    // A child of a window being destroyed stays in its parent's list until the
    // parent's record goes, which frees all of them at once (unlinking each one
    // would cost time proportional to the number of siblings).
    if (!rec->parent || !rec->parent->destroying) {
        std::unique_ptr<WindowRecord> owned = Unlink(rec);
        owned.reset();
    }
    if (attached) {
        attached->PostNcDestroy();
    }
    return true;
}

LRESULT CallClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return 0;
    }
    return rec->proc ? rec->proc(*rec, message, wParam, lParam) : GenericProc(*rec, message, wParam, lParam);
}

void NotifyParent(HWND hWnd, UINT code) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || !rec->parent) {
        return;
    }
    ::SendMessage(rec->parent->handle, WM_COMMAND,
                  MAKEWPARAM(static_cast<WORD>(rec->id), static_cast<WORD>(code)),
                  reinterpret_cast<LPARAM>(hWnd));
}

LRESULT NotifyParent(HWND hWnd, NMHDR& header, UINT code) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || !rec->parent) {
        return 0;
    }
    header.hwndFrom = hWnd;
    header.idFrom = static_cast<UINT_PTR>(rec->id);
    header.code = code;
    return ::SendMessage(rec->parent->handle, WM_NOTIFY, static_cast<WPARAM>(rec->id),
                         reinterpret_cast<LPARAM>(&header));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

int CopyOut(const std::string& text, char* buffer, std::size_t size) {
    if (!buffer || size == 0) {
        return 0;
    }
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int CopyOutItemText(const std::string& text, char* buffer, int cchTextMax) {
    return CopyOut(text, buffer, static_cast<std::size_t>(std::max(cchTextMax, 0)));
}

int TextWidth(const WindowRecord& rec, std::string_view text) {
    const mfc::FontSpec font = rec.hasFont ? rec.font.Spec() : mfc::FontSpec{};
    return mfc::GetDisplay().MeasureText(text, font, DT_SINGLELINE | DT_CALCRECT, 0).cx;
}

void NotifyFocusChange(HWND hWnd, UINT message) {
    NMHDR header;
    NotifyParent(hWnd, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
}

// ---- Tab order and focus -------------------------------------------------------

namespace {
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

HWND NextTabItem(HWND hDlg, HWND hFrom, bool previous) {
    std::vector<HWND> order = TabOrder(hDlg);
    if (order.empty()) {
        return hFrom;
    }
    // A window inside a control (a combo box's edit part) stands for the control.
    HWND from = hFrom;
    auto position = order.end();
    while (from) {
        position = std::find(order.begin(), order.end(), from);
        if (position != order.end()) {
            break;
        }
        WindowRecord* rec = Lookup(from);
        from = (rec && rec->parent && rec->parent->handle != hDlg) ? rec->parent->handle : nullptr;
    }
    const int n = static_cast<int>(order.size());
    int start = position == order.end() ? (previous ? n : -1) : static_cast<int>(position - order.begin());
    for (int step = 1; step <= n; ++step) {
        int i = previous ? start - step : start + step;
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
        if (hWnd && hWnd == g_killing) {
            ++g_focusGeneration; // a kill-focus handler keeps the focus where it is
        }
        return old;
    }
    HWND oldCombo = ComboOf(old);
    HWND newCombo = ComboOf(hWnd);
    if (old && old != g_killing) {
        HWND saved = g_killing;
        g_killing = old;
        const std::uint64_t generation = ++g_focusGeneration;
        ::SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        if (oldCombo && oldCombo != newCombo) {
            NotifyParent(oldCombo, CBN_KILLFOCUS);
        }
        g_killing = saved;
        if (g_focusGeneration != generation) {
            return old; // a kill-focus handler moved the focus itself
        }
        if (hWnd && !Lookup(hWnd)) {
            return old;
        }
    }
    ++g_focusGeneration;
    g_focus = hWnd;
    if (old) {
        NotifyObservers(old, WindowChange::Focus);
    }
    if (hWnd) {
        NotifyObservers(hWnd, WindowChange::Focus);
        const std::uint64_t generation = g_focusGeneration;
        ::SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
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
    HWND focus = GetFocusImpl();
    if (WindowRecord* rec = Lookup(focus); rec && rec->className == kEditClass) {
        ::SendMessage(focus, EM_SETSEL, 0, -1);
    }
}

bool DialogManager(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_NEXTDLGCTL: {
        result = 0;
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

using namespace mfc::detail;

// ---- CWnd ---------------------------------------------------------------------------

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_hWnd) {
        return;
    }
    // The derived parts are gone: the window is destroyed without this object.
    HWND h = m_hWnd;
    if (WindowRecord* rec = Lookup(h); rec && rec->attached == this) {
        rec->attached = nullptr;
    }
    m_hWnd = nullptr;
    DestroyWindowImpl(h);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    return rec ? rec->attached : nullptr;
}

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
        rec->wrapper = info.makeWrapper ? info.makeWrapper() : std::make_unique<CWnd>();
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
    if (m_hWnd) {
        return FALSE;
    }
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

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) {
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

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

BOOL CWnd::Attach(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || m_hWnd || (rec->attached && rec->attached != this)) {
        return FALSE;
    }
    rec->attached = this;
    m_hWnd = hWnd;
    return TRUE;
}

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

LRESULT CWnd::Default() {
    auto& stack = MessageStack();
    if (stack.empty() || stack.back().hWnd != m_hWnd) {
        return 0;
    }
    CurrentMessage m = stack.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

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

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND hCtrl = reinterpret_cast<HWND>(lParam);
    if (hCtrl && ::GetParent(hCtrl) == m_hWnd) {
        if (CWnd* child = FromHandlePermanent(hCtrl)) {
            LRESULT result = 0;
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) {
                return TRUE;
            }
        }
    }
    LRESULT result = 0;
    return DispatchMapEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, &result);
}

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

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    auto& stack = MessageStack();
    if (!child || stack.empty()) {
        return FALSE;
    }
    LRESULT dummy = 0;
    CurrentMessage m = stack.back();
    return child->OnChildNotify(m.message, m.wParam, m.lParam, pResult ? pResult : &dummy);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

const ::mfc::MessageMap* CWnd::GetThisMessageMap() {
    static const ::mfc::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const ::mfc::MessageMap map{nullptr, entries};
    return &map;
}

const ::mfc::MessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CWnd::DispatchMapEntry(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                            LRESULT* pResult) {
    const bool keyed = message == WM_COMMAND || message == WM_NOTIFY ||
                       message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY;
    for (const ::mfc::MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const ::mfc::MessageMapEntry* e = map->entries; e && e->handler; ++e) {
            if (e->message != message) {
                continue;
            }
            if (keyed && (e->code != code || id < e->idFirst || id > e->idLast)) {
                continue;
            }
            LRESULT result = 0;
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
    std::unique_ptr<WindowRecord> owned = Unlink(rec);
    rec->parent = newParent;
    newParent->children.push_back(std::move(owned));
    NotifyObservers(m_hWnd, WindowChange::Order);
    return FromHandle(old->handle);
}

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

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    if (!pWnd || !m_hWnd || pWnd->m_hWnd == m_hWnd) {
        return FALSE;
    }
    return IsSelfOrDescendant(m_hWnd, pWnd->m_hWnd) ? TRUE : FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(NextTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious != FALSE));
}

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
    return static_cast<UINT>(negative ? -value : value);
}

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

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        HWND h = ::GetDlgItem(m_hWnd, id);
        if (h) {
            ::SendMessage(h, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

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

namespace {
POINT ClientOrigin(WindowRecord* rec) {
    POINT p{0, 0};
    for (; rec; rec = rec->parent) {
        p.x += rec->rect.left;
        p.y += rec->rect.top;
    }
    return p;
}
} // namespace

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

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL) {
    SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    WindowRecord* rec = Lookup(m_hWnd);
    if (!rec) {
        return FALSE;
    }
    HWND self = m_hWnd;
    if (!(nFlags & SWP_NOZORDER) && rec->parent) {
        HWND after = pWndInsertAfter == &wndTop      ? HWND_TOP
                     : pWndInsertAfter == &wndBottom ? HWND_BOTTOM
                     : pWndInsertAfter               ? pWndInsertAfter->m_hWnd
                                                     : HWND_TOP;
        auto& kids = rec->parent->children;
        WindowRecord* afterRec = Lookup(after);
        if (after == HWND_TOP || after == HWND_BOTTOM || (afterRec && afterRec->parent == rec->parent)) {
            if (afterRec != rec) {
                auto it = std::find_if(kids.begin(), kids.end(), [&](auto& p) { return p.get() == rec; });
                std::unique_ptr<WindowRecord> owned = std::move(*it);
                kids.erase(it);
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
    if (!(nFlags & SWP_NOMOVE)) {
        now.left = x;
        now.top = y;
        now.right = x + (old.right - old.left);
        now.bottom = y + (old.bottom - old.top);
    }
    if (!(nFlags & SWP_NOSIZE)) {
        now.right = now.left + std::max(cx, 0);
        now.bottom = now.top + std::max(cy, 0);
    }
    if (!(now == old)) {
        rec->rect = now;
        NotifyObservers(self, WindowChange::Position);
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

CFont* CWnd::GetFont() const {
    WindowRecord* rec = Lookup(m_hWnd);
    return rec && rec->hasFont ? &rec->font : nullptr;
}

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
void CWnd::SetRedraw(BOOL bRedraw) {
    if (bRedraw) {
        NotifyChanged(WindowChange::Content);
    }
}

CDC* CWnd::GetDC() {
    return new CDC(this);
}
int CWnd::ReleaseDC(CDC* pDC) {
    delete pDC;
    return 1;
}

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
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}

// ---- Functions on handles ------------------------------------------------------------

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
    auto& list = rec->parent ? rec->parent->children : GetTable().topLevel;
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
    for (; rec; rec = rec->parent) {
        if (!(rec->style & WS_VISIBLE)) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return FALSE;
    }
    const BOOL wasDisabled = (rec->style & WS_DISABLED) ? TRUE : FALSE;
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
    const bool show = nCmdShow != SW_HIDE;
    if (show == (wasVisible != FALSE)) {
        return wasVisible;
    }
    if (show) {
        rec->style |= WS_VISIBLE;
    } else {
        rec->style &= ~WS_VISIBLE;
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
        DWORD changed = style ^ rec->style;
        if (changed & WS_DISABLED) {
            ::EnableWindow(hWnd, (style & WS_DISABLED) ? FALSE : TRUE);
        }
        if (changed & WS_VISIBLE) {
            ::ShowWindow(hWnd, (style & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
        }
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

std::string WindowText(HWND hWnd) {
    if (!detail::Lookup(hWnd)) {
        return {};
    }
    int length = ::GetWindowTextLength(hWnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = ::GetWindowText(hWnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

std::string WindowClassName(HWND hWnd) {
    detail::WindowRecord* rec = detail::Lookup(hWnd);
    return rec ? rec->className : std::string();
}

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
