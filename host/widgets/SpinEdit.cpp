/*
 * Steps a number held as the edit's text, from a spin button beside it or from the Up and Down
 * keys. Both ways end in Step, which reads the text, adds the step, limits the result and writes
 * it back, so no separate value has to be kept in step with typing. The button is made when the
 * edit is attached and keeps a reference to it.
 */
#include "host/widgets/SpinEdit.h"

#include "host/ui/SiblingWindows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CSpinEdit, CEdit)

namespace {
constexpr UINT kSpinStyle = 0x0002 | 0x0004 | 0x0020; // UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS
}

// The spin button: a click on its upper half steps up, on its lower half down.
class CSpinEdit::CSpinButton : public CWnd {
public:
    explicit CSpinButton(CSpinEdit& owner) : m_owner(owner) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN) {
            RECT rc{};
            GetClientRect(&rc);
            int y = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)));
            // In a button 20 high, a click at y = 9 steps up and one at y = 10 steps down.
            m_owner.Step(y < (rc.bottom - rc.top) / 2 ? m_owner.StepSize() : -m_owner.StepSize());
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CSpinEdit& m_owner;
};

CSpinEdit::CSpinEdit(int bHasSpin) : m_bHasSpin(bHasSpin ? TRUE : FALSE) {}

CSpinEdit::~CSpinEdit() = default;

CWnd* CSpinEdit::GetSpinCtrl() const {
    return m_pSpin && m_pSpin->GetSafeHwnd() ? m_pSpin.get() : nullptr;
}

int CSpinEdit::LowRange() {
    return 0;
}

int CSpinEdit::HighRange() {
    return 32767;
}

int CSpinEdit::GetSpinEditWidth() {
    return 16;
}

int CSpinEdit::StepSize() {
    return 1;
}

int CSpinEdit::GetDefaultNumber() {
    return 0;
}

void CSpinEdit::Step(int delta) {
    CString text;
    GetWindowText(text);
    text.Trim();
    std::string digits(static_cast<LPCTSTR>(text));
    char* end = nullptr;
    long value = std::strtol(digits.c_str(), &end, 10);
    // The whole text must be a number: "12" counts from 12, while "12px" or an empty edit counts
    // from the default number.
    bool isNumber = !digits.empty() && end && *end == '\0';
    long number = isNumber ? value : GetDefaultNumber();
    long low = LowRange();
    // std::clamp needs low <= high, so a high limit below the low one is raised to it.
    long high = std::max<long>(low, HighRange());
    // With the limits 0 and 32767, stepping up from 32767 stays there, and a typed 40000 becomes
    // 32767 whichever way it is stepped.
    number = std::clamp<long>(number + delta, low, high);
    CString shown;
    shown.Format("%ld", number);
    // As typing does: the text changes and the parent hears EN_CHANGE.
    SetWindowText(shown);
}

void CSpinEdit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    if (!m_bHasSpin || m_pSpin)
        return;
    CWnd* parent = GetParent();
    if (!parent)
        return;
    RECT rc = tp::ui::RectInParent(*this);
    // The button lies outside the edit, which keeps its width: an edit ending at x = 100 gets a
    // button from 100 to 116.
    RECT spinRect{rc.right, rc.top, rc.right + GetSpinEditWidth(), rc.bottom};
    m_pSpin = std::make_unique<CSpinButton>(*this);
    // The spin button has no id of its own and no tab stop: the edit takes the keys.
    if (!m_pSpin->Create(tp::widgets::kSpinClass, "", WS_CHILD | WS_VISIBLE | kSpinStyle, spinRect, parent,
                         0)) {
        m_pSpin.reset();
        return;
    }
    tp::ui::PlaceAfter(*m_pSpin, *this);
}

LRESULT CSpinEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The arrows are used up here, so the caret does not move as well; in a read-only edit they go
    // on to CEdit.
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && !(GetStyle() & ES_READONLY)) {
        Step(wParam == VK_UP ? StepSize() : -StepSize());
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
