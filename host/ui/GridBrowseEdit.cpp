#include "host/ui/GridBrowseEdit.h"

#include "host/ui/BrowseButton.h"
#include "host/ui/SimpleGrid.h"

IMPLEMENT_DYNAMIC(CGridBrowseEdit, CGridEditCtrl)

BEGIN_MESSAGE_MAP(CGridBrowseEdit, CGridEditCtrl)
ON_WM_DESTROY()
END_MESSAGE_MAP()

// The browse button of a cell: its click is the grid's browse; the keys the
// grid takes in the edit (Return, Escape, Tab, F4) mean the same on it, and
// losing the focus to anything but its edit ends the cell's edit as the edit's
// own leaving does.
class CGridBrowseEdit::CCellButton : public CBrowseButton {
public:
    CCellButton(CSimpleGrid& grid, CGridBrowseEdit& edit)
        : CBrowseButton([&grid] { grid.OnBrowseButtonClicked(); }), m_grid(grid), m_edit(edit) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE)
            return CBrowseButton::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
        // The grid may close the edit (and this button with it) when it takes the key.
        if (message == WM_KEYDOWN && m_grid.OnEditorKey(static_cast<UINT>(wParam)))
            return 0;
        if (message == WM_SYSKEYDOWN && m_grid.OnEditorKey(static_cast<UINT>(wParam), TRUE))
            return 0;
        const LRESULT result = CBrowseButton::WindowProc(message, wParam, lParam);
        if (message == WM_KILLFOCUS)
            m_grid.OnEditorFocusLost(&m_edit, CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        return result;
    }

private:
    CSimpleGrid& m_grid;
    CGridBrowseEdit& m_edit;
};

CGridBrowseEdit::CGridBrowseEdit(CSimpleGrid* pGrid) : CGridEditCtrl(pGrid) {}

CGridBrowseEdit::~CGridBrowseEdit() = default;

void CGridBrowseEdit::SetBrowseCallback(GridBrowseCallback pfnCallback, void* pContext) {
    m_pfnCallback = pfnCallback;
    m_pContext = pContext;
}

int CGridBrowseEdit::Browse() {
    if (!m_pfnCallback)
        return 0;
    CString text;
    GetWindowText(text);
    int answer = m_pfnCallback(this, text, m_pContext);
    if (answer == 1)
        SetWindowText(text);
    return answer;
}

CButton* CGridBrowseEdit::GetBrowseButton() const {
    return m_pButton && m_pButton->GetSafeHwnd() ? m_pButton.get() : nullptr;
}

void CGridBrowseEdit::PreSubclassWindow() {
    CGridEditCtrl::PreSubclassWindow();
    if (m_pButton || !GetParent())
        return;
    m_pButton = std::make_unique<CCellButton>(*m_pGrid, *this);
    // No gap: the button fills the cell's right end.
    if (!m_pButton->CreateBeside(*this, 0))
        m_pButton.reset();
}

void CGridBrowseEdit::OnDestroy() {
    if (m_pButton && m_pButton->GetSafeHwnd())
        m_pButton->DestroyWindow();
    CGridEditCtrl::OnDestroy();
}
