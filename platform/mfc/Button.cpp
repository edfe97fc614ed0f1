/*
 * Gives "BUTTON" windows their behaviour and wraps it in CButton, whose methods mostly just send
 * BM_ messages. ButtonProc answers those messages from the ButtonState kept in the window's
 * record. The kind of button is decoded from the style bits each time it matters, so a BM_SETSTYLE
 * takes effect on the next message. Check marks change only through SetCheckState, which tells
 * observers, while a click also tells the parent.
 */
#include "platform/mfc/Button.h"

#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace mfc {

// The type is a number held in the BS_TYPEMASK bits, not a set of flags, so it must be masked out
// and compared whole.
bool IsCheckBoxStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsThreeStateStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsRadioStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsPushButtonStyle(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || type == BS_OWNERDRAW ||
           type == BS_USERBUTTON;
}
bool IsGroupBoxStyle(DWORD style) {
    return (style & BS_TYPEMASK) == BS_GROUPBOX;
}

namespace detail {
namespace {

// Since only SetCheckState writes check, it holds one of BST_UNCHECKED, BST_CHECKED or
// BST_INDETERMINATE.
struct ButtonState : ControlState {
    int check = BST_UNCHECKED;
    bool pushed = false;
};

void SetCheckState(WindowRecord& rec, int check) {
    auto& s = rec.State<ButtonState>();
    if (!IsCheckBoxStyle(rec.style) && !IsRadioStyle(rec.style)) {
        return;
    }
    // A two-state button cannot show the third state, so it becomes checked; the next test turns
    // unknown values into unchecked.
    if (check == BST_INDETERMINATE && !IsThreeStateStyle(rec.style)) {
        check = BST_CHECKED;
    }
    if (check != BST_CHECKED && check != BST_INDETERMINATE) {
        check = BST_UNCHECKED;
    }
    // Setting the present state again must not produce a Check notification.
    if (s.check == check) {
        return;
    }
    s.check = check;
    NotifyObservers(rec.handle, WindowChange::Check);
}

// The radio buttons of rec's group: siblings from the last WS_GROUP at or
// before it up to the next WS_GROUP.
std::vector<WindowRecord*> RadioGroup(WindowRecord& rec) {
    std::vector<WindowRecord*> group;
    if (!rec.parent) {
        return group;
    }
    auto& kids = rec.parent->children;
    std::size_t index = 0;
    // There is no end test: rec must be in its parent's child list.
    while (kids[index].get() != &rec) {
        ++index;
    }
    std::size_t first = index;
    // Without a WS_GROUP sibling before rec, the group starts at the first child.
    while (first > 0 && !(kids[first]->style & WS_GROUP)) {
        --first;
    }
    for (std::size_t i = first; i < kids.size(); ++i) {
        // The first child usually carries WS_GROUP itself, so only later ones end the group. With
        // A (WS_GROUP), B, C (WS_GROUP), D, a click on B yields A and B.
        if (i > first && (kids[i]->style & WS_GROUP)) {
            break;
        }
        if (kids[i]->className == kButtonClass && IsRadioStyle(kids[i]->style)) {
            group.push_back(kids[i].get());
        }
    }
    return group;
}

void Click(WindowRecord& rec) {
    if (rec.style & WS_DISABLED) {
        return;
    }
    HWND h = rec.handle;
    auto& s = rec.State<ButtonState>();
    switch (rec.style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
        SetCheckState(rec, s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles unchecked, checked, indeterminate and back to unchecked.
        SetCheckState(rec, s.check == BST_UNCHECKED ? BST_CHECKED
                           : s.check == BST_CHECKED ? BST_INDETERMINATE
                                                    : BST_UNCHECKED);
        break;
    case BS_AUTORADIOBUTTON:
        // The others are cleared before rec is checked, so this click never leaves two checked at
        // once, even for an observer called in between.
        for (WindowRecord* other : RadioGroup(rec)) {
            if (other != &rec) {
                SetCheckState(*other, BST_UNCHECKED);
            }
        }
        SetCheckState(rec, BST_CHECKED);
        break;
    // The non-automatic types keep their state; the parent is expected to set it with BM_SETCHECK
    // when BN_CLICKED arrives.
    default:
        break;
    }
    // Sent even if nothing changed, as when a radio button that is already checked is clicked.
    NotifyParent(h, BN_CLICKED);
}

} // namespace

std::unique_ptr<ControlState> MakeButtonState() {
    return std::make_unique<ButtonState>();
}

LRESULT ButtonProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<ButtonState>();
    switch (message) {
    case BM_GETCHECK:
        return s.check;
    case BM_SETCHECK:
        SetCheckState(rec, static_cast<int>(wParam));
        return 0;
    case BM_GETSTATE:
        return s.check | (s.pushed ? BST_PUSHED : 0);
    case BM_SETSTATE:
        s.pushed = wParam != 0;
        return 0;
    case BM_SETSTYLE: {
        // Only the type bits are taken from wParam; flags such as BS_NOTIFY keep their present
        // value.
        DWORD style = (rec.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        if (style != rec.style) {
            rec.style = style;
            NotifyObservers(rec.handle, WindowChange::Style);
        }
        return 0;
    }
    case BM_CLICK:
        Click(rec);
        return 0;
    case WM_SETFOCUS:
        // Focus notices are opt-in through BS_NOTIFY, whereas BN_CLICKED needs no such bit.
        if (rec.style & BS_NOTIFY) {
            NotifyParent(rec.handle, BN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        if (rec.style & BS_NOTIFY) {
            NotifyParent(rec.handle, BN_KILLFOCUS);
        }
        return 0;
    case WM_GETDLGCODE:
        if (IsRadioStyle(rec.style)) {
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        }
        // Must come before the IsPushButtonStyle test, which accepts BS_DEFPUSHBUTTON too and
        // would report it as a non-default button.
        if ((rec.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        }
        if (IsPushButtonStyle(rec.style)) {
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        }
        return IsGroupBoxStyle(rec.style) ? DLGC_STATIC : DLGC_BUTTON;
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace detail
} // namespace mfc

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kButtonClass, lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int nCheck) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL bHighlight) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
// Returns the low 16 style bits, so flags such as BS_NOTIFY come along with the type; mask with
// BS_TYPEMASK to compare types.
UINT CButton::GetButtonStyle() const {
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    SendMessage(BM_SETSTYLE, nStyle, static_cast<LPARAM>(bRedraw));
}
// The enabled test comes before SetFocus so that a disabled button does not take the focus. The
// BM_CLICK handler tests WS_DISABLED again, which covers a BM_CLICK sent directly.
void CButton::Click() {
    if (!IsWindowEnabled()) {
        return;
    }
    SetFocus();
    SendMessage(BM_CLICK);
}
