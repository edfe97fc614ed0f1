#pragma once
// The window table behind the window model: one record per live window, owned
// by its parent record (top-level records by the table), reached only through
// checked handles. Private to the model's own sources.

#include "platform/mfc/Gdi.h"
#include "platform/mfc/Wnd.h"
#include "platform/text/Ascii.h"

#include <memory>
#include <string>
#include <vector>

namespace mfc {
struct DialogTemplate;
} // namespace mfc

namespace mfc::detail {

// Per-class data of a control (items, check state, ...).
struct ControlState {
    virtual ~ControlState() = default;
};

struct WindowRecord;
using ClassProc = LRESULT (*)(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);

struct WindowRecord {
    HWND handle = nullptr;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    RECT rect{}; // in the parent's client coordinates (screen for top-level windows)
    WindowRecord* parent = nullptr;
    HWND owner = nullptr;
    std::vector<std::unique_ptr<WindowRecord>> children; // z-order, top first
    CWnd* attached = nullptr;                            // the CWnd that receives the messages
    std::unique_ptr<CWnd> wrapper;                       // FromHandle's object when none is attached
    CFont font;
    bool hasFont = false;
    bool destroying = false;
    ClassProc proc = nullptr;
    std::unique_ptr<ControlState> state;

    template <class T> T& State() { return static_cast<T&>(*state); }
};

WindowRecord* Lookup(HWND hWnd);
// Creates a record (no messages sent); nullptr when the parent is given but stale.
WindowRecord* CreateRecord(const CREATESTRUCT& cs);
// Sends WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE; destroys the window and answers
// false when WM_CREATE answers -1.
bool FinishCreate(HWND hWnd, const CREATESTRUCT& cs);
// Creates the window of cs for wnd: attached to it before any message (PreSubclassWindow
// runs first), with font as its own font when given; false when either step fails.
bool CreateAttached(CWnd& wnd, const CREATESTRUCT& cs, const CFont* font);
// The font a dialog template names, the default font's face or size where it names none.
FontSpec TemplateFont(const DialogTemplate& t);
// Creates a control with the class's behaviour and no attached object.
HWND CreateControl(const char* className, const char* text, DWORD style, DWORD exStyle, const RECT& rect,
                   HWND parent, int id);
bool DestroyWindowImpl(HWND hWnd);
// The list that holds the record: its parent's children, or the top-level windows.
std::vector<std::unique_ptr<WindowRecord>>& SiblingList(WindowRecord& rec);
// Takes the record out of that list; the caller owns it.
std::unique_ptr<WindowRecord> Unlink(WindowRecord* rec);
bool IsSelfOrDescendant(HWND ancestor, HWND hWnd);
// The screen position of the client area of rec (its and its ancestors' offsets).
POINT ClientOrigin(WindowRecord* rec);
std::size_t LiveCount();
std::vector<WindowRecord*> TopLevelRecords();

// Window classes: their procedure, their state, and the wrapper class for FromHandle.
struct WindowClassInfo {
    const char* name;
    ClassProc proc;
    std::unique_ptr<ControlState> (*makeState)();
    std::unique_ptr<CWnd> (*makeWrapper)();
};
const WindowClassInfo& FindClass(std::string_view name);
LRESULT GenericProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListViewProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TreeViewProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam);
std::unique_ptr<ControlState> MakeEditState();
std::unique_ptr<ControlState> MakeButtonState();
std::unique_ptr<ControlState> MakeComboState();
std::unique_ptr<ControlState> MakeListBoxState();
std::unique_ptr<ControlState> MakeListViewState();
std::unique_ptr<ControlState> MakeTabState();
std::unique_ptr<ControlState> MakeTreeViewState();
// Moves a tree view's caret to item (null: none) as TVM_SELECTITEM does, the
// notifications carrying action (TVC_BYMOUSE for a user's click); false when
// the item is stale or the parent refused the change.
bool SelectTreeItem(HWND hTree, HTREEITEM item, UINT action);

// Calls the window's class procedure (what CWnd::DefWindowProc does).
LRESULT CallClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sends a control notification (WM_COMMAND) from hWnd to its parent.
void NotifyParent(HWND hWnd, UINT code);
// Sends a WM_NOTIFY from hWnd to its parent with the header filled in.
LRESULT NotifyParent(HWND hWnd, NMHDR& header, UINT code);
// Tells the observers and the display.
void NotifyObservers(HWND hWnd, WindowChange what);
void NotifyCreated(HWND hWnd);
void NotifyDestroyed(HWND hWnd);

// Text helpers shared by the controls.
using tp::ascii::CompareNoCase;
using tp::ascii::EqualsNoCase;
using tp::ascii::StartsWithNoCase;
// Copies text into a caller's buffer of `size` chars (terminated); answers the chars copied.
int CopyOut(const std::string& text, char* buffer, std::size_t size);
// The same for the pszText buffer of an item structure, cchTextMax chars (none when negative).
int CopyOutItemText(const std::string& text, char* buffer, int cchTextMax);
// The width of one line of text in the window's font, as the display measures it.
int TextWidth(const WindowRecord& rec, std::string_view text);
// A common control's WM_SETFOCUS or WM_KILLFOCUS: NM_SETFOCUS or NM_KILLFOCUS to its parent.
void NotifyFocusChange(HWND hWnd, UINT message);
inline const char* TextArg(LPARAM lParam) {
    return reinterpret_cast<const char*>(lParam);
}

// The tab-order list of a dialog: its controls, with WS_EX_CONTROLPARENT children flattened.
std::vector<HWND> TabOrder(HWND hDlg);
// The control that can take the focus next from hFrom in hDlg's tab order.
HWND NextTabItem(HWND hDlg, HWND hFrom, bool previous);
// Moves the focus to a dialog control as the dialog manager does (edits select all).
void GotoDlgCtrl(HWND hCtrl);
// The dialog-manager part of a dialog's procedure: WM_NEXTDLGCTL, DM ids, WM_CLOSE.
bool DialogManager(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

HWND SetFocusImpl(HWND hWnd);
// Clears the focus, without notifications, when it is in hWnd or below it.
void ForgetFocusWithin(HWND hWnd);
HWND GetFocusImpl();

// The combo box that a window belongs to (itself or its edit part's parent), or nullptr.
HWND ComboOf(HWND hWnd);
// The typing of a user into an edit control: limit, case styles, EN_UPDATE, EN_CHANGE.
void EditUserReplaceText(HWND hEdit, std::string_view text);

} // namespace mfc::detail
