/*
 * Implements a list box as a message procedure over an ItemList, with CListBox as a thin layer
 * that packs its arguments into LB_ messages and casts the answers. ListBoxProc changes the list
 * first and then tells observers whether content or selection changed, so they can read the new
 * state at once. Failures come back as LB_ERR or LB_ERRSPACE. The parent window is told here only
 * of focus changes, and only under LBS_NOTIFY.
 */
#include "platform/mfc/ListBox.h"

#include "platform/mfc/ItemList.h"
#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace mfc::detail {
namespace {

struct ListBoxState : ControlState {
    ItemList list;
};

// Setting the index that is already selected does nothing, so observers hear of real changes only.
// The parent is not notified.
void Select(WindowRecord& rec, int index) {
    auto& s = rec.State<ListBoxState>();
    if (s.list.Selected() != index) {
        s.list.SetSelected(index);
        NotifyObservers(rec.handle, WindowChange::Selection);
    }
}

} // namespace

// ListBoxProc reads the record's state as a ListBoxState, so a list box record must carry the
// state made here.
std::unique_ptr<ControlState> MakeListBoxState() {
    return std::make_unique<ListBoxState>();
}

LRESULT ListBoxProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<ListBoxState>();
    const int n = s.list.Count();
    // The cast through INT_PTR brings negative indexes back: -1 arrives as the largest WPARAM and
    // becomes -1 again.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const bool add = message == LB_ADDSTRING;
        // LB_ADDSTRING passes -1 so that Insert picks the place, by order under LBS_SORT or else
        // at the end. LB_INSERTSTRING is not sorted, even with index -1, which appends.
        const int at = s.list.Insert(add ? -1 : index, TextArg(lParam), add && (rec.style & LBS_SORT));
        if (at >= 0) {
            NotifyObservers(rec.handle, WindowChange::Content);
        }
        return at;
    }
    case LB_DELETESTRING:
        if (!s.list.Has(index)) {
            return LB_ERR;
        }
        // Erase needs a valid index, hence the check above. The selection is cleared without
        // Select, so deleting the selected item sends a Content change and no Selection change.
        if (s.list.Erase(index)) {
            s.list.SetSelected(-1);
        }
        NotifyObservers(rec.handle, WindowChange::Content);
        // Counted afresh, because `n` still holds the count from before the deletion.
        return s.list.Count();
    case LB_RESETCONTENT:
        s.list.Clear();
        s.list.SetSelected(-1);
        NotifyObservers(rec.handle, WindowChange::Content);
        return 0;
    case LB_GETCOUNT:
        return n;
    case LB_GETCURSEL:
        return s.list.Selected();
    case LB_SETCURSEL:
        // Passing -1 clears the selection; like an index past the end it answers LB_ERR, although
        // the clearing has taken place.
        if (index < 0 || index >= n) {
            Select(rec, -1);
            return LB_ERR;
        }
        Select(rec, index);
        return index;
    case LB_GETTEXT:
        return s.list.CopyText(index, reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN:
        if (!s.list.Has(index)) {
            return LB_ERR;
        }
        return static_cast<LRESULT>(s.list.Text(index).size());
    case LB_FINDSTRING:
        return s.list.Find(index, TextArg(lParam), false);
    case LB_FINDSTRINGEXACT:
        return s.list.Find(index, TextArg(lParam), true);
    case LB_SELECTSTRING: {
        int found = s.list.Find(index, TextArg(lParam), false);
        // A failed search leaves the selection as it was, unlike LB_SETCURSEL with a bad index.
        if (found != LB_ERR) {
            Select(rec, found);
        }
        return found;
    }
    case LB_GETITEMDATA:
        if (!s.list.Has(index)) {
            return LB_ERR;
        }
        // Stored data equal to -1 cannot be told from LB_ERR by the answer alone.
        return static_cast<LRESULT>(s.list.Data(index));
    case LB_SETITEMDATA:
        if (!s.list.Has(index)) {
            return LB_ERR;
        }
        s.list.SetData(index, static_cast<DWORD_PTR>(lParam));
        return 0;
    case WM_SETFOCUS:
        if (rec.style & LBS_NOTIFY) {
            NotifyParent(rec.handle, LBN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        if (rec.style & LBS_NOTIFY) {
            NotifyParent(rec.handle, LBN_KILLFOCUS);
        }
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog to leave arrow keys and characters to the list instead of using them for
        // navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kListBoxClass, "", dwStyle, rect, pParentWnd, nID);
}
int CListBox::GetCount() const {
    return static_cast<int>(SendMessage(LB_GETCOUNT));
}
int CListBox::GetCurSel() const {
    return static_cast<int>(SendMessage(LB_GETCURSEL));
}
int CListBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::AddString(LPCTSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) {
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex));
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
// The buffer must hold GetTextLen(nIndex) + 1 bytes: the terminator is copied too, and no size is
// passed along.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(
        SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    mfc::detail::ReadItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString);
}
int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
    return static_cast<int>(
        SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                        reinterpret_cast<LPARAM>(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
