#include "platform/mfc/ListBox.h"

#include "platform/mfc/WndTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace mfc::detail {
namespace {

struct ListBoxItem {
    std::string text;
    DWORD_PTR data = 0;
};

struct ListBoxState : ControlState {
    std::vector<ListBoxItem> items;
    int current = -1;
};

int Find(const ListBoxState& s, int startAfter, const char* text, bool exact) {
    if (!text || s.items.empty()) {
        return LB_ERR;
    }
    const int n = static_cast<int>(s.items.size());
    int start = (startAfter < 0 || startAfter >= n) ? -1 : startAfter;
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        const std::string& item = s.items[static_cast<std::size_t>(i)].text;
        if (exact ? EqualsNoCase(item, text) : StartsWithNoCase(item, text)) {
            return i;
        }
    }
    return LB_ERR;
}

void Select(WindowRecord& rec, int index) {
    auto& s = rec.State<ListBoxState>();
    if (s.current != index) {
        s.current = index;
        NotifyObservers(rec.handle, WindowChange::Selection);
    }
}

} // namespace

std::unique_ptr<ControlState> MakeListBoxState() {
    return std::make_unique<ListBoxState>();
}

LRESULT ListBoxProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<ListBoxState>();
    const int n = static_cast<int>(s.items.size());
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const char* text = TextArg(lParam);
        if (!text) {
            return LB_ERR;
        }
        if (n >= CB_MAXITEMS) {
            return LB_ERRSPACE;
        }
        int at = message == LB_INSERTSTRING ? (index < 0 ? n : index) : n;
        if (message == LB_ADDSTRING && (rec.style & LBS_SORT)) {
            at = 0;
            while (at < n && CompareNoCase(s.items[static_cast<std::size_t>(at)].text, text) <= 0) {
                ++at;
            }
        }
        if (at > n) {
            return LB_ERR;
        }
        s.items.insert(s.items.begin() + at, ListBoxItem{text, 0});
        if (s.current >= at) {
            ++s.current;
        }
        NotifyObservers(rec.handle, WindowChange::Content);
        return at;
    }
    case LB_DELETESTRING:
        if (index < 0 || index >= n) {
            return LB_ERR;
        }
        s.items.erase(s.items.begin() + index);
        if (s.current == index) {
            s.current = -1;
        } else if (s.current > index) {
            --s.current;
        }
        NotifyObservers(rec.handle, WindowChange::Content);
        return static_cast<LRESULT>(s.items.size());
    case LB_RESETCONTENT:
        s.items.clear();
        s.current = -1;
        NotifyObservers(rec.handle, WindowChange::Content);
        return 0;
    case LB_GETCOUNT:
        return n;
    case LB_GETCURSEL:
        return s.current;
    case LB_SETCURSEL:
        if (index < 0 || index >= n) {
            Select(rec, -1);
            return LB_ERR;
        }
        Select(rec, index);
        return index;
    case LB_GETTEXT: {
        if (index < 0 || index >= n || !lParam) {
            return LB_ERR;
        }
        const std::string& text = s.items[static_cast<std::size_t>(index)].text;
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        if (index < 0 || index >= n) {
            return LB_ERR;
        }
        return static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].text.size());
    case LB_FINDSTRING:
        return Find(s, index, TextArg(lParam), false);
    case LB_FINDSTRINGEXACT:
        return Find(s, index, TextArg(lParam), true);
    case LB_SELECTSTRING: {
        int found = Find(s, index, TextArg(lParam), false);
        if (found != LB_ERR) {
            Select(rec, found);
        }
        return found;
    }
    case LB_GETITEMDATA:
        if (index < 0 || index >= n) {
            return LB_ERR;
        }
        return static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].data);
    case LB_SETITEMDATA:
        if (index < 0 || index >= n) {
            return LB_ERR;
        }
        s.items[static_cast<std::size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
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
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(
        SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        rString.Empty();
        return;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetText(nIndex, text.data());
    text.resize(static_cast<std::size_t>(length));
    rString = CString(text);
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
