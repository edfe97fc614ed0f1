/*
 * Creates the browse button once the edit has a window and a parent, sends its press to the
 * derived class's OnBrowse, and passes the edit's enabled state on to it.
 */
#include "host/widgets/QXBrowseEdit.h"

#include "host/ui/BrowseButton.h"

IMPLEMENT_DYNAMIC(CQXBrowseEdit, CEdit)

CQXBrowseEdit::CQXBrowseEdit(int bHasButton) : m_bHasButton(bHasButton ? TRUE : FALSE) {}

CQXBrowseEdit::~CQXBrowseEdit() = default;

CButton* CQXBrowseEdit::GetBrowseButton() const {
    return m_pButton && m_pButton->GetSafeHwnd() ? m_pButton.get() : nullptr;
}

void CQXBrowseEdit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    if (!m_bHasButton || m_pButton || !GetParent())
        return;
    m_pButton = std::make_unique<CBrowseButton>([this] { OnBrowse(); });
    // A button that could not be created is dropped, so the edit goes on without one.
    if (!m_pButton->CreateBeside(*this, 2))
        m_pButton.reset();
}

LRESULT CQXBrowseEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    if (message == WM_ENABLE && GetBrowseButton())
        m_pButton->EnableWindow(static_cast<BOOL>(wParam));
    return result;
}
