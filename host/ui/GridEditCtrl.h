#pragma once
// The in-cell editor of a text column: Enter or leaving the field puts the text
// into the cell, Escape closes it unchanged, Tab and Shift+Tab move to the next
// and previous cell.

#include "platform/mfc/Edit.h"

class CSimpleGrid;

class CGridEditCtrl : public CEdit {
    DECLARE_DYNAMIC(CGridEditCtrl)

public:
    explicit CGridEditCtrl(CSimpleGrid* pGrid) : m_pGrid(pGrid) {}

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnKillFocus(CWnd* pNewWnd);

    CSimpleGrid* m_pGrid;

    DECLARE_MESSAGE_MAP()
};
