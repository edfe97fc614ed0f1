/*
 * Implements the edit control as a message procedure over a window record, with CEdit as a thin
 * wrapper that turns each call into a message. The text lives in the record, while selection,
 * limit, modified flag and masking character live in EditState. Changes to the text, whether set
 * by the program, replaced in the selection or typed, go through ChangeText, which updates the
 * state first and then tells observers and the parent. Those notifications hand control to other
 * code, so callers look the record up again before they adjust the state afterwards.
 */
#include "platform/mfc/Edit.h"

#include "platform/mfc/WndTable.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace mfc::detail {
namespace {

struct EditState : ControlState {
    // Offsets in bytes into the text, with selStart not above selEnd; when they are equal they
    // mark the caret.
    int selStart = 0;
    int selEnd = 0;
    // Applied to typed text only; WM_SETTEXT and EM_REPLACESEL do not consult it.
    int limit = 0x7FFFFFFE; // EM_LIMITTEXT 0 means "as much as fits"
    bool modified = false;
    char passwordChar = '*'; // shown for each character while ES_PASSWORD is set
};

void SetSelection(WindowRecord& rec, int start, int end) {
    auto& s = rec.State<EditState>();
    const int length = static_cast<int>(rec.text.size());
    if (start < 0) {
        // (-1, ...) removes the selection and keeps the caret
        s.selStart = s.selEnd = std::min(s.selEnd, length);
        return;
    }
    // A negative end means the end of the text, so (0, -1) selects everything. Reversed bounds are
    // swapped: (5, 2) in a text of ten characters selects 2 to 5.
    if (end < 0 || end > length) {
        end = length;
    }
    start = std::min(start, length);
    s.selStart = std::min(start, end);
    s.selEnd = std::max(start, end);
}

// Replaces the text and tells the parent, as every change of an edit's text does.
void ChangeText(WindowRecord& rec, std::string text, bool byUser) {
    HWND h = rec.handle;
    // Setting the same text again sends nothing and leaves the selection and the modified flag as
    // they were.
    if (rec.text == text) {
        return;
    }
    // Text, flag and caret are all updated before anyone is told, so a handler that queries the
    // edit sees the new state. A user's change leaves the caret at the end, a program's change at
    // the start.
    rec.text = std::move(text);
    auto& s = rec.State<EditState>();
    s.modified = byUser;
    const int length = static_cast<int>(rec.text.size());
    s.selStart = s.selEnd = byUser ? length : 0;
    NotifyObservers(h, WindowChange::Text);
    NotifyParent(h, EN_UPDATE);
    NotifyParent(h, EN_CHANGE);
}

} // namespace

std::unique_ptr<ControlState> MakeEditState() {
    return std::make_unique<EditState>();
}

// Replaces the whole text with what was typed, not just the selection. The case style is applied
// first, then the cut at a line break, and the limit last, so the limit counts only characters
// that would be kept.
void EditUserReplaceText(HWND hEdit, std::string_view typed) {
    WindowRecord* rec = Lookup(hEdit);
    if (!rec) {
        return;
    }
    std::string text(typed);
    if (rec->style & ES_UPPERCASE) {
        text = tp::ascii::Upper(text);
    } else if (rec->style & ES_LOWERCASE) {
        text = tp::ascii::Lower(text);
    }
    if (!(rec->style & ES_MULTILINE)) {
        // A single-line edit takes no line breaks: typing stops at the first.
        std::size_t brk = text.find_first_of("\r\n");
        if (brk != std::string::npos) {
            text.resize(brk);
        }
    }
    const auto limit = static_cast<std::size_t>(rec->State<EditState>().limit);
    if (text.size() > limit) {
        text.resize(limit);
        ChangeText(*rec, std::move(text), true);
        // Sent after EN_UPDATE and EN_CHANGE, so the parent already finds the shortened text when
        // it hears that the limit was hit.
        NotifyParent(hEdit, EN_MAXTEXT);
        return;
    }
    ChangeText(*rec, std::move(text), true);
}

LRESULT EditProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<EditState>();
    switch (message) {
    case WM_SETTEXT: {
        const char* text = TextArg(lParam);
        ChangeText(rec, text ? text : "", false);
        // ChangeText leaves the modified flag alone when the text is the same, so it is cleared
        // here to make WM_SETTEXT reset it in that case too.
        if (WindowRecord* r = Lookup(rec.handle)) {
            r->State<EditState>().modified = false;
        }
        return TRUE;
    }
    case WM_SETFOCUS:
        NotifyParent(rec.handle, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(rec.handle, EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_GETSEL:
        if (wParam) {
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s.selStart);
        }
        if (lParam) {
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s.selEnd);
        }
        // The packed answer holds only 16 bits per offset. For positions above 65535 use the two
        // pointers, which receive the full values.
        return MAKELRESULT(static_cast<WORD>(s.selStart), static_cast<WORD>(s.selEnd));
    case EM_SETSEL:
        // Going through INT_PTR keeps the sign, so a start of -1 arrives as -1 and removes the
        // selection.
        SetSelection(rec, static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
        NotifyObservers(rec.handle, WindowChange::Selection);
        return 0;
    case EM_REPLACESEL: {
        const char* text = TextArg(lParam);
        std::string now = rec.text;
        now.replace(static_cast<std::size_t>(s.selStart), static_cast<std::size_t>(s.selEnd - s.selStart),
                    text ? text : "");
        // The caret belongs after the inserted text: replacing 1 to 3 of "hello" with "XYZ" gives
        // "hXYZlo" and caret 1 + 3 = 4. It is set after ChangeText, which would otherwise leave it
        // at the end of the text. A null text deletes the selection.
        const int caret = s.selStart + static_cast<int>(text ? std::string_view(text).size() : 0);
        ChangeText(rec, std::move(now), true);
        if (WindowRecord* r = Lookup(rec.handle)) {
            SetSelection(*r, caret, caret);
        }
        return 0;
    }
    case WM_CLEAR:
    case WM_CUT:
        // Without a selection nothing changes, so the parent gets no notification.
        if ((rec.style & ES_READONLY) || s.selStart == s.selEnd) {
            return 0;
        }
        {
            std::string now = rec.text;
            // Saved before ChangeText moves the selection; deleting 1 to 3 of "hello" leaves "hlo"
            // with the caret at 1.
            const int caret = s.selStart;
            now.erase(static_cast<std::size_t>(s.selStart), static_cast<std::size_t>(s.selEnd - s.selStart));
            ChangeText(rec, std::move(now), true);
            if (WindowRecord* r = Lookup(rec.handle)) {
                SetSelection(*r, caret, caret);
            }
        }
        return 0;
    case EM_SETREADONLY: {
        DWORD style = wParam ? (rec.style | ES_READONLY) : (rec.style & ~ES_READONLY);
        if (style != rec.style) {
            rec.style = style;
            NotifyObservers(rec.handle, WindowChange::Style);
        }
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        const char ch = static_cast<char>(wParam);
        // A 0 only drops ES_PASSWORD; the last masking character stays stored but is no longer
        // reported by EM_GETPASSWORDCHAR.
        if (ch != 0) {
            s.passwordChar = ch;
        }
        const DWORD style = ch != 0 ? (rec.style | ES_PASSWORD) : (rec.style & ~ES_PASSWORD);
        if (style != rec.style) {
            rec.style = style;
            NotifyObservers(rec.handle, WindowChange::Style);
        }
        return 0;
    }
    case EM_GETPASSWORDCHAR:
        // The unsigned cast keeps characters above 127 from turning into negative results.
        return (rec.style & ES_PASSWORD) ? static_cast<unsigned char>(s.passwordChar) : 0;
    case EM_LIMITTEXT:
        // After a limit of 0, EM_GETLIMITTEXT answers 0x7FFFFFFE, not 0.
        s.limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return s.limit;
    case EM_GETMODIFY:
        return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        s.modified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        // Counts line breaks in the text, not wrapped lines: an empty text has 1 line and "a\r\nb"
        // has 2.
        return 1 + static_cast<LRESULT>(std::count(rec.text.begin(), rec.text.end(), '\n'));
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kEditClass, "", dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    // The SHORT casts turn 0xFFFF back into -1, so 0xFFFF0000 means start 0, end -1 and selects
    // all. Offsets above 32767 do not fit this form.
    SetSel(static_cast<SHORT>(LOWORD(dwSelection)), static_cast<SHORT>(HIWORD(dwSelection)), bNoScroll);
}
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}
void CEdit::LimitText(int nChars) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}
UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}
BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}
void CEdit::SetModify(BOOL bModified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
int CEdit::GetLineCount() const {
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

void CEdit::SetPasswordChar(TCHAR ch) {
    SendMessage(EM_SETPASSWORDCHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)));
}
TCHAR CEdit::GetPasswordChar() const {
    return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR));
}
