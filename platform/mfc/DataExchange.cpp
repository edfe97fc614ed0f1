/*
 * Moves values between a dialog's variables and its controls, in the direction m_bSaveAndValidate
 * gives, and checks them when saving. The DDX_ functions prepare their control, which makes it the
 * last control; the DDV_ checks name no control, so a check has to follow directly on the exchange
 * of its value. An entry that cannot be used leads through FailWith to Fail, whose exception
 * leaves the whole exchange. Values saved before that point keep their new contents, and later
 * ones stay as they were.
 */
#include "platform/mfc/DataExchange.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ItemList.h"
#include "platform/mfc/WndTable.h"

#include <climits>
#include <string>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// The members change only once the control is found. Clearing the edit flag here keeps a combo box
// that follows an edit control from inheriting it; PrepareEditCtrl sets the flag again afterwards.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = ::GetDlgItem(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr, nIDC);
    if (!h) {
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && ::IsWindow(m_hWndLastControl)) {
        mfc::detail::GotoDlgCtrl(m_hWndLastControl);
    }
    AfxThrowUserException();
}

// A control that is attached already returns at once, so DoDataExchange can run this at every
// UpdateData; the last control is then left unchanged.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) {
        return;
    }
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) {
        // Another object is attached already: a programming error.
        AfxThrowNotSupportedException();
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = CString(mfc::WindowText(h));
    } else {
        ::SetWindowText(h, value.GetString());
    }
}

namespace {
// Accepts optional spaces, one optional sign, at least one digit and trailing spaces: " +7 " gives
// 7, while "", "-" and "1 2" fail. out is written only on success.
bool ParseInteger(const std::string& text, long long& out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Tested before each further digit, so value is at most 4294967295 when multiplied and
        // 42949672959 afterwards, well inside long long. A result such as 4294967296 can still
        // come out; the callers' range tests refuse it.
        if (value > 0xFFFFFFFFLL) {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (digits == 0 || i != text.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// The box comes before Fail, so that the focus is set after the user has closed it.
[[noreturn]] void FailWith(CDataExchange* pDX, const char* message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}
} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(h, std::to_string(value).c_str());
        return;
    }
    long long parsed = 0;
    // The range is tested before the cast could change the number: 2147483648 parses but is
    // refused. FailWith does not return, so value then keeps its old content.
    if (!ParseInteger(mfc::WindowText(h), parsed) || parsed < INT_MIN || parsed > INT_MAX) {
        FailWith(pDX, "Please enter an integer.");
    }
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(h, std::to_string(value).c_str());
        return;
    }
    long long parsed = 0;
    if (!ParseInteger(mfc::WindowText(h), parsed) || parsed < 0 || parsed > UINT_MAX) {
        FailWith(pDX, "Please enter a positive integer.");
    }
    value = static_cast<UINT>(parsed);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(h, BM_GETCHECK, 0, 0));
    } else {
        ::SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

// value counts radio buttons, not controls: in a group of a radio button, a label and another
// radio button, the last has index 1. Loading -1 matches no index and so unchecks them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    // The group runs from nIDC to the next control with WS_GROUP; only radio buttons count.
    int index = 0;
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        const DWORD style = static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE));
        // The first button may carry WS_GROUP itself, so it is exempt; otherwise the walk would
        // end before counting it.
        if (h != first && (style & WS_GROUP)) {
            break;
        }
        if (mfc::WindowClassName(h) != mfc::kButtonClass || !mfc::IsRadioStyle(style)) {
            continue;
        }
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                value = index;
            }
        } else {
            ::SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = CString(mfc::WindowText(h));
        return;
    }
    if (::SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        // A drop-down combo shows the value itself; a drop-down list cannot.
        ::SetWindowText(h, value.GetString());
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = CString(mfc::WindowText(h));
        return;
    }
    // Finding does not select, so the index goes on to CB_SETCURSEL. Unlike in DDX_CBString, "Art"
    // does not pick an item "Artist".
    LRESULT found = ::SendMessage(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(value.GetString()));
    if (found == CB_ERR) {
        ::SetWindowText(h, value.GetString());
    } else {
        ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
}

// No selection is CB_ERR, which is -1, in both directions: saving stores it as the index, and
// loading it clears the selection.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessage(h, CB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const auto current = static_cast<int>(::SendMessage(h, LB_GETCURSEL, 0, 0));
        mfc::detail::ReadItemText(h, LB_GETTEXTLEN, LB_GETTEXT, current, value);
        return;
    }
    ::SendMessage(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessage(h, LB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        // Loading limits what can be typed into the edit control prepared last. After a combo box
        // exchange the flag is FALSE, and the length is checked only when saving.
        if (pDX->m_bEditLastControl && ::IsWindow(pDX->m_hWndLastControl)) {
            ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        }
        return;
    }
    if (value.GetLength() > nChars) {
        std::string message = "Enter no more than " + std::to_string(nChars) + " characters.";
        FailWith(pDX, message.c_str());
    }
}

// Both bounds are allowed: with 1 and 10, 10 passes and 11 fails.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) {
        return;
    }
    std::string message =
        "Enter an integer between " + std::to_string(minVal) + " and " + std::to_string(maxVal) + ".";
    FailWith(pDX, message.c_str());
}
