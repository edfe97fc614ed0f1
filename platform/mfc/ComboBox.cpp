/*
 * Implements a combo box as a window procedure over per-window state, with a class whose methods
 * mostly wrap one message each. The item list holds the strings, item data and selection; styles
 * other than the drop-down list also own a child edit control, created in WM_CREATE. Control runs
 * both ways: selecting an item writes its text into the edit, and a change in the edit moves the
 * selection to the item that matches exactly. A flag in the state stops the first path from
 * setting off the second. Handles are looked up again after calls that can run other handlers,
 * since the window may be gone by then.
 */
#include "platform/mfc/ComboBox.h"

#include "platform/mfc/Display.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ItemList.h"
#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace mfc::detail {
namespace {

// Per-window data, fetched with rec.State<ComboState>(). It lives with the window record, so a
// reference to it must not be used once the window may have been destroyed.
struct ComboState : ControlState {
    ItemList list;
    // Only a logical flag changed by CB_SHOWDROPDOWN; no separate list window is created here.
    bool dropped = false;
    // Zero means not set, and the control's own width is reported instead.
    int droppedWidth = 0;
    // Stays null for CBS_DROPDOWNLIST, so each use goes through Lookup or a style test first.
    HWND edit = nullptr;
    bool settingEdit = false; // our own change of the edit part: no CBN_EDIT* notifications
};

// The type styles share a masked field, so the masked value is compared as a whole instead of
// testing a single bit.
bool IsDropDownList(const WindowRecord& rec) {
    return (rec.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

// Writes text into the edit part without telling the parent. Does nothing when there is no live
// edit, as in a drop-down list.
void SetEditText(WindowRecord& rec, const std::string& text) {
    auto& s = rec.State<ComboState>();
    if (!Lookup(s.edit)) {
        return;
    }
    // The edit reports the change through WM_COMMAND while SendMessage is still running, so the
    // flag must be set before the send and cleared after it.
    s.settingEdit = true;
    ::SendMessage(s.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The send can run handlers that destroy this combo, so the state is fetched anew instead of
    // through s.
    if (WindowRecord* r = Lookup(rec.handle)) {
        r->State<ComboState>().settingEdit = false;
    }
}

// Moves the selection to index, or clears it with -1, and brings the shown text in line. It sends
// no CBN_SELCHANGE to the parent; only observers hear of it.
void Select(WindowRecord& rec, int index) {
    auto& s = rec.State<ComboState>();
    // Must be read before SetSelected overwrites the old value.
    const bool changed = s.list.Selected() != index;
    s.list.SetSelected(index);
    // With an edit part the text is rewritten even if the index is the same, because the user may
    // have typed something else since. In a drop-down list the text is the selected item, so it
    // changes only with the index.
    if (!IsDropDownList(rec)) {
        SetEditText(rec, index >= 0 ? s.list.Text(index) : std::string());
        NotifyObservers(rec.handle, WindowChange::Text);
    } else if (changed) {
        NotifyObservers(rec.handle, WindowChange::Text);
    }
    if (changed) {
        NotifyObservers(rec.handle, WindowChange::Selection);
    }
}

// The text as WM_GETTEXT sees it: the selected item for a drop-down list, empty when nothing is
// selected, otherwise whatever the edit holds, whether or not it is in the list.
std::string CurrentText(WindowRecord& rec) {
    auto& s = rec.State<ComboState>();
    if (IsDropDownList(rec)) {
        const int selected = s.list.Selected();
        return selected >= 0 ? s.list.Text(selected) : std::string();
    }
    return mfc::WindowText(s.edit);
}

// The list follows the text of the edit part: the item equal to it, if any.
void MatchEditText(WindowRecord& rec) {
    auto& s = rec.State<ComboState>();
    std::string text = mfc::WindowText(s.edit);
    // Starting at -1 searches from the top, and true asks for an exact match. With items "abc" and
    // "abd", typing "ab" gives CB_ERR (-1), which also serves as "no selection".
    int match = s.list.Find(-1, text.c_str(), true);
    if (match != s.list.Selected()) {
        // Sets the list directly rather than through Select, which would write the item's text
        // back into the edit while the user is typing.
        s.list.SetSelected(match);
        NotifyObservers(rec.handle, WindowChange::Selection);
    }
}

// Returns the index where the item landed, which under CBS_SORT need not be the one asked for, or
// a negative error. Observers are told only when an item was really added.
int Insert(WindowRecord& rec, int index, const char* text) {
    const int at = rec.State<ComboState>().list.Insert(index, text, (rec.style & CBS_SORT) != 0);
    if (at >= 0) {
        NotifyObservers(rec.handle, WindowChange::Content);
    }
    return at;
}

} // namespace

std::unique_ptr<ControlState> MakeComboState() {
    return std::make_unique<ComboState>();
}

// Handles messages for one combo box; anything not listed falls through to GenericProc.
LRESULT ComboProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<ComboState>();
    // The count on entry. Cases that change the list must ask it again, as CB_DELETESTRING does
    // for its result.
    const int n = s.list.Count();
    // Going through the signed INT_PTR keeps a -1 passed in wParam as -1. The value is meaningful
    // only for messages whose wParam is an index.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case WM_CREATE:
        if (!IsDropDownList(rec)) {
            // Leaves room at the right for the drop button, one scroll bar wide.
            const int w = rec.rect.right - rec.rect.left - ::GetSystemMetrics(SM_CXVSCROLL);
            // Caps the edit's height at 14, so a control created 100 high to leave space for its
            // list still gets an edit of 14.
            const int h = std::min<int>(rec.rect.bottom - rec.rect.top, 12 + 2);
            HWND self = rec.handle;
            HWND edit = CreateControl(kEditClass, rec.text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0,
                                      RECT{0, 0, std::max(w, 0), h}, self, IDC_COMBO_EDIT);
            // Creating the child can run other code, so the record is found again by the saved
            // handle before the edit is stored.
            if (WindowRecord* r = Lookup(self)) {
                r->State<ComboState>().edit = edit;
            }
        }
        return 0;
    case WM_SETTEXT: {
        const char* text = TextArg(lParam);
        // A drop-down list can only show one of its items: the text must match one exactly, or the
        // call fails and the selection stays.
        if (IsDropDownList(rec)) {
            int found = s.list.Find(-1, text, true);
            if (found == CB_ERR) {
                return CB_ERR;
            }
            Select(rec, found);
            return TRUE;
        }
        SetEditText(rec, text ? text : "");
        // The edit's own EN_CHANGE was suppressed during SetEditText, so the matching has to be
        // done here.
        if (WindowRecord* r = Lookup(rec.handle)) {
            MatchEditText(*r);
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(CurrentText(rec), reinterpret_cast<char*>(lParam), static_cast<std::size_t>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(CurrentText(rec).size());
    case WM_COMMAND:
        // Accepts notifications only from our own edit, and only for changes that did not come
        // from SetEditText.
        if (reinterpret_cast<HWND>(lParam) == s.edit && !s.settingEdit) {
            const UINT code = HIWORD(wParam);
            if (code == EN_UPDATE) {
                NotifyParent(rec.handle, CBN_EDITUPDATE);
            } else if (code == EN_CHANGE) {
                // The selection is matched first, so a parent that asks for the current selection
                // in its CBN_EDITCHANGE handler gets the item for the new text. The handle is
                // saved because observers run in between.
                HWND self = rec.handle;
                MatchEditText(rec);
                NotifyParent(self, CBN_EDITCHANGE);
            }
        }
        return 0;
    case WM_ENABLE:
        if (Lookup(s.edit)) {
            ::EnableWindow(s.edit, static_cast<BOOL>(wParam));
        }
        return 0;
    case WM_SIZE:
        if (Lookup(s.edit)) {
            // The new client width is in the low word of lParam. A combo narrower than the button
            // gives a negative width, which is clamped to 0 below; the edit keeps its height.
            const int w = LOWORD(static_cast<DWORD_PTR>(lParam)) - ::GetSystemMetrics(SM_CXVSCROLL);
            RECT er{};
            ::GetClientRect(s.edit, &er);
            CWnd::FromHandle(s.edit)->MoveWindow(0, 0, std::max(w, 0), er.bottom);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case CB_ADDSTRING:
        return Insert(rec, -1, TextArg(lParam));
    case CB_INSERTSTRING:
        // A negative index means the end: with three items, -1 becomes 3.
        return Insert(rec, index < 0 ? n : index, TextArg(lParam));
    case CB_DELETESTRING: {
        if (!s.list.Has(index)) {
            return CB_ERR;
        }
        // Removing an unselected item leaves the shown text alone; removing the selected one
        // clears both the selection and the edit.
        const bool wasSelected = s.list.Erase(index);
        NotifyObservers(rec.handle, WindowChange::Content);
        if (wasSelected) {
            Select(rec, -1);
        }
        return s.list.Count();
    }
    case CB_RESETCONTENT:
        s.list.Clear();
        NotifyObservers(rec.handle, WindowChange::Content);
        // Also empties the edit part, including text that matched no item.
        Select(rec, -1);
        return CB_OKAY;
    case CB_GETCOUNT:
        return n;
    case CB_GETCURSEL:
        return s.list.Selected();
    case CB_SETCURSEL:
        // CB_ERR here covers a deliberate clear too: passing -1 deselects and still returns
        // CB_ERR.
        if (index < 0 || index >= n) {
            Select(rec, -1);
            return CB_ERR;
        }
        Select(rec, index);
        return index;
    case CB_GETLBTEXT:
        return s.list.CopyText(index, reinterpret_cast<char*>(lParam));
    case CB_GETLBTEXTLEN:
        if (!s.list.Has(index)) {
            return CB_ERR;
        }
        return static_cast<LRESULT>(s.list.Text(index).size());
    case CB_FINDSTRING:
        return s.list.Find(index, TextArg(lParam), false);
    case CB_FINDSTRINGEXACT:
        return s.list.Find(index, TextArg(lParam), true);
    case CB_SELECTSTRING: {
        // A failed search leaves the current selection and text as they were.
        int found = s.list.Find(index, TextArg(lParam), false);
        if (found != CB_ERR) {
            Select(rec, found);
        }
        return found;
    }
    case CB_GETITEMDATA:
        if (!s.list.Has(index)) {
            return CB_ERR;
        }
        return static_cast<LRESULT>(s.list.Data(index));
    case CB_SETITEMDATA:
        if (!s.list.Has(index)) {
            return CB_ERR;
        }
        s.list.SetData(index, static_cast<DWORD_PTR>(lParam));
        return CB_OKAY;
    case CB_SHOWDROPDOWN: {
        const bool drop = wParam != 0;
        // Repeating the current state sends nothing. The flag is stored before the notifications,
        // so a CBN_DROPDOWN handler that queries the state already gets TRUE.
        if (drop != s.dropped) {
            s.dropped = drop;
            HWND self = rec.handle;
            NotifyObservers(self, WindowChange::Selection);
            NotifyParent(self, drop ? CBN_DROPDOWN : CBN_CLOSEUP);
        }
        return TRUE;
    }
    case CB_GETDROPPEDSTATE:
        return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDWIDTH:
        return s.droppedWidth > 0 ? s.droppedWidth : rec.rect.right - rec.rect.left;
    case CB_SETDROPPEDWIDTH:
        s.droppedWidth = index;
        return index;
    case CB_GETDROPPEDCONTROLRECT:
        // Reports the rectangle of the control itself, dropped or not.
        if (lParam) {
            ::GetWindowRect(rec.handle, reinterpret_cast<LPRECT>(lParam));
        }
        return TRUE;
    case CB_LIMITTEXT:
        if (!Lookup(s.edit)) {
            return CB_ERR;
        }
        ::SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        return Lookup(s.edit) ? ::SendMessage(s.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    // Start and end arrive as two 16-bit halves and are sign-extended, so -1 survives:
    // SetEditSel(0, -1) packs 0 and 0xFFFF, and the edit receives 0 and -1, which selects all the
    // text.
    case CB_SETEDITSEL:
        if (!Lookup(s.edit)) {
            return CB_ERR;
        }
        ::SendMessage(s.edit, EM_SETSEL,
                      static_cast<WPARAM>(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))),
                      static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))));
        return TRUE;
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kComboBoxClass, "", dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}
int CComboBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CComboBox::AddString(LPCTSTR lpszString) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex));
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
// The buffer must hold GetLBTextLen(nIndex) bytes plus the terminator, as no size is passed along.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return static_cast<int>(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
// Needs no caller buffer: the helper gets both the length and the text message to fill rString.
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    mfc::detail::ReadItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                        reinterpret_cast<LPARAM>(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
// A bad index yields CB_ERR cast to a pointer, not null, so a null test does not detect it.
void* CComboBox::GetItemDataPtr(int nIndex) const {
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
DWORD CComboBox::GetEditSel() const {
    return static_cast<DWORD>(SendMessage(CB_GETEDITSEL));
}
// Each position is cut to 16 bits by the packing.
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    return static_cast<BOOL>(SendMessage(
        CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(nStartChar), static_cast<WORD>(nEndChar))));
}
void CComboBox::ShowDropDown(BOOL bShowIt) {
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}
BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}
int CComboBox::GetDroppedWidth() const {
    return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH));
}
int CComboBox::SetDroppedWidth(UINT nWidth) {
    return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth));
}
void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
// Finds the edit by the child ID given to it in WM_CREATE. The result is null if the wrapper found
// for that handle is not a CEdit.
CEdit* CComboBox::GetEditCtrl() const {
    HWND edit = ::GetDlgItem(m_hWnd, IDC_COMBO_EDIT);
    return dynamic_cast<CEdit*>(CWnd::FromHandle(edit));
}
