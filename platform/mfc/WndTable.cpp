// The window table: checked handles, the records behind them, creating and
// destroying windows, and calling a window's class procedure.

#include "platform/mfc/WndTable.h"

#include "platform/mfc/Display.h"
#include "platform/mfc/MessageLoop.h"

#include <algorithm>

namespace mfc::detail {
namespace {

// Slots of the window table. A handle packs (generation << 32) | (index + kIndexBase)
// so that a reused slot never answers an old handle, and no handle collides
// with the small values HWND_TOP, HWND_BOTTOM, HWND_TOPMOST and HWND_NOTOPMOST.
constexpr std::uintptr_t kIndexBase = 16;

// A slot only refers to its record and does not own it. A free slot has a null record, and its
// generation is already the one its next window will use.
struct Slot {
    std::uint32_t generation = 1;
    WindowRecord* record = nullptr;
};

// Records are owned by topLevel or by their parent's children list. The slots merely find them, so
// both sides must be updated together when a window comes or goes.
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

// Slot 0 in generation 1 gives 0x100000010: the 1 sits in the high half and index 0 + 16 in the
// low half. The shift needs pointers of 64 bits.
HWND MakeHandle(std::uint32_t index, std::uint32_t generation) {
    auto bits = (static_cast<std::uintptr_t>(generation) << 32) | (index + kIndexBase);
    return reinterpret_cast<HWND>(bits);
}

} // namespace

// The pointer returned is good only until the window is destroyed. Code that sends a message must
// therefore keep the handle and look it up again.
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
    // Also rejects HWND_TOPMOST and HWND_NOTOPMOST, whose low halves are near the top of the range
    // and give an index far beyond the table.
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

// Builds and registers the record but sends no window messages; FinishCreate does that afterwards,
// which leaves the caller time to attach an object or set a font.
WindowRecord* CreateRecord(const CREATESTRUCT& cs) {
    WindowRecord* parent = nullptr;
    const bool child = (cs.style & WS_CHILD) != 0;
    if (child) {
        parent = Lookup(cs.hwndParent);
        // DestroyWindowImpl collects the children once, so one added to a dying parent could miss
        // its own destruction.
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
        // Only top-level windows act as owners: if a control is passed as the parent of a popup,
        // its topmost ancestor becomes the owner.
        while (owner && owner->parent) {
            owner = owner->parent;
        }
        rec->owner = owner ? owner->handle : nullptr;
    }
    // Children start with a copy of the parent's font; a later font change on the parent does not
    // reach them through this code.
    if (parent && parent->hasFont) {
        rec->font = parent->font;
        rec->hasFont = true;
    }

    auto& table = GetTable();
    std::uint32_t index;
    // Slots freed last are reused first. Their generation was raised on destruction, so the new
    // handle differs from the old one.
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

    // The plain pointer is taken before ownership moves into a list; the record itself stays at
    // the same address.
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

// Sends the creation messages in order and returns true only if the window survived them. Any
// handler may destroy it, hence the repeated lookups.
bool FinishCreate(HWND hWnd, const CREATESTRUCT& cs) {
    CREATESTRUCT copy = cs;
    ::SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&copy));
    if (!Lookup(hWnd)) {
        return false;
    }
    LRESULT created = ::SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&copy));
    // A handler of WM_CREATE refuses the window by returning -1, which destroys it at once.
    if (created == -1) {
        DestroyWindowImpl(hWnd);
        return false;
    }
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return false;
    }
    // Read after WM_CREATE so that a size set there is the one reported, and copied because a
    // WM_SIZE handler may destroy the record before WM_MOVE is built.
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
    // The link is made in both directions before any message goes out, so the object's WindowProc
    // receives even WM_NCCREATE, and PreSubclassWindow can already use the handle.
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
    // The handle is saved because the record may be gone when FinishCreate returns.
    HWND h = rec->handle;
    return FinishCreate(h, cs) ? h : nullptr;
}

// Sums the offsets of the record and all its ancestors; null, the parent of a top-level window,
// gives (0, 0).
POINT ClientOrigin(WindowRecord* rec) {
    POINT p{0, 0};
    for (; rec; rec = rec->parent) {
        p.x += rec->rect.left;
        p.y += rec->rect.top;
    }
    return p;
}

std::vector<std::unique_ptr<WindowRecord>>& SiblingList(WindowRecord& rec) {
    return rec.parent ? rec.parent->children : GetTable().topLevel;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hWnd) {
    for (WindowRecord* rec = Lookup(hWnd); rec; rec = rec->parent) {
        if (rec->handle == ancestor) {
            return true;
        }
    }
    return false;
}

// Hands ownership to the caller, so the record lives on until the returned pointer is dropped. It
// must run while the parent link is still valid, as that selects the list.
std::unique_ptr<WindowRecord> Unlink(WindowRecord* rec) {
    auto& list = SiblingList(*rec);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == rec; });
    if (it == list.end()) {
        return nullptr;
    }
    std::unique_ptr<WindowRecord> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Tears down from the outside in: the window's WM_DESTROY, then its children, then WM_NCDESTROY,
// and only after that the handle and the record. Returns false for a dead handle or a window
// already being destroyed.
bool DestroyWindowImpl(HWND hWnd) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || rec->destroying) {
        return false;
    }
    // Set before any handler runs, so a nested destroy call on the same window returns at once and
    // no new children are accepted.
    rec->destroying = true;
    if (IsInModalLoop(hWnd)) {
        EndModalLoop(hWnd, -1);
    }
    ForgetFocusWithin(hWnd); // a destroyed window takes the focus with it, quietly
    NotifyDestroyed(hWnd);
    ::SendMessage(hWnd, WM_DESTROY, 0, 0);
    if ((rec = Lookup(hWnd)) == nullptr) {
        return true;
    }
    // Handles are copied first, because handlers run during the loop and may change the child
    // list; a child that is already gone is simply skipped.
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
    // Both C++ objects lose their handle before the record goes, so neither keeps a link to a dead
    // window.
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
    // Raising the generation makes every copy of the old handle fail in Lookup, even once the slot
    // is reused.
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
        // Comes last because an object may delete itself in this call; neither it nor the record
        // may be used afterwards.
        attached->PostNcDestroy();
    }
    return true;
}

// Bypasses an attached object and runs the class behaviour directly; a record without a procedure
// falls back to GenericProc.
LRESULT CallClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return 0;
    }
    return rec->proc ? rec->proc(*rec, message, wParam, lParam) : GenericProc(*rec, message, wParam, lParam);
}

// Reports through WM_COMMAND with the control id in the low word and the code in the high word.
// Top-level windows have no parent record, so nothing is sent, not even to an owner.
void NotifyParent(HWND hWnd, UINT code) {
    WindowRecord* rec = Lookup(hWnd);
    if (!rec || !rec->parent) {
        return;
    }
    ::SendMessage(rec->parent->handle, WM_COMMAND,
                  MAKEWPARAM(static_cast<WORD>(rec->id), static_cast<WORD>(code)),
                  reinterpret_cast<LPARAM>(hWnd));
}

// The WM_NOTIFY form fills in the caller's header and returns the parent's answer. The header only
// has to live for the call, since SendMessage returns after the handler has finished.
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

} // namespace mfc::detail
