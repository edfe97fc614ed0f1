#include "host/widgets/QXBrowseEdit.h"

#include "host/widgets/SiblingWindows.h"
#include "platform/mfc/Button.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQXBrowseEdit, CEdit)

// Hears its own click reflected from the dialog and hands it to the edit.
class CQXBrowseEdit::CBrowseButton : public CButton {
public:
    explicit CBrowseButton(CQXBrowseEdit& owner) : m_owner(owner) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            m_owner.OnBrowse();
            return TRUE;
        }
        return CButton::OnChildNotify(message, wParam, lParam, pResult);
    }

private:
    CQXBrowseEdit& m_owner;
};

CQXBrowseEdit::CQXBrowseEdit(int bHasButton) : m_bHasButton(bHasButton ? TRUE : FALSE) {}

CQXBrowseEdit::~CQXBrowseEdit() = default;

CButton* CQXBrowseEdit::GetBrowseButton() const {
    return m_pButton && m_pButton->GetSafeHwnd() ? m_pButton.get() : nullptr;
}

void CQXBrowseEdit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    if (!m_bHasButton || m_pButton)
        return;
    CWnd* parent = GetParent();
    if (!parent)
        return;
    RECT rc = tp::widgets::RectInParent(*this);
    int height = rc.bottom - rc.top;
    int buttonWidth = height;
    // The edit gives up room for a square button; a very narrow edit keeps half its width.
    int editWidth = std::max((rc.right - rc.left) / 2, rc.right - rc.left - buttonWidth - 2);
    MoveWindow(rc.left, rc.top, editWidth, height);
    RECT buttonRect{rc.left + editWidth + 2, rc.top, rc.left + editWidth + 2 + buttonWidth, rc.bottom};
    m_pButton = std::make_unique<CBrowseButton>(*this);
    UINT id = tp::widgets::FindFreeControlId(parent);
    if (!m_pButton->Create("...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, buttonRect, parent,
                           id)) {
        m_pButton.reset();
        return;
    }
    m_pButton->SetFont(GetFont());
    tp::widgets::PlaceAfter(*m_pButton, *this);
    if (!IsWindowEnabled())
        m_pButton->EnableWindow(FALSE);
}

LRESULT CQXBrowseEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    if (message == WM_ENABLE && GetBrowseButton())
        m_pButton->EnableWindow(static_cast<BOOL>(wParam));
    return result;
}
