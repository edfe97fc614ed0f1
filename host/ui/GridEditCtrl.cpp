#include "host/ui/GridEditCtrl.h"

#include "host/ui/SimpleGrid.h"

IMPLEMENT_DYNAMIC(CGridEditCtrl, CEdit)

BEGIN_MESSAGE_MAP(CGridEditCtrl, CEdit)
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGridEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The grid may close this editor (and delete it) when it takes the key.
    if (m_pGrid->OnEditorKey(nChar))
        return;
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridEditCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_pGrid->OnEditorKey(nChar, TRUE))
        return;
    CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CGridEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    // Leaving the field confirms it, as in a spreadsheet (the grid decides).
    m_pGrid->OnEditorFocusLost(this, pNewWnd);
}

UINT CGridEditCtrl::OnGetDlgCode() {
    // Return, Escape and Tab belong to the grid while a cell is edited.
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}
