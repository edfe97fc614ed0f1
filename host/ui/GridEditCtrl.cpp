#include "host/ui/GridEditCtrl.h"

#include "host/ui/SimpleGrid.h"

IMPLEMENT_DYNAMIC(CGridEditCtrl, CEdit)

BEGIN_MESSAGE_MAP(CGridEditCtrl, CEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGridEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
        m_pGrid->EndEdit(nChar == VK_RETURN);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    // Leaving the field confirms it, as in a spreadsheet; the grid ignores this
    // when it is closing the editor itself.
    if (m_pGrid->GetCellEditor() == this)
        m_pGrid->EndEdit(TRUE);
}
