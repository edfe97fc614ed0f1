#pragma once
// The in-cell editor of a list column: choosing an item or leaving the list
// puts its text into the cell, Escape closes it unchanged.

#include "platform/mfc/Collections.h"
#include "platform/mfc/ComboBox.h"

class CSimpleGrid;

class CGridComboboxCtrl : public CComboBox {
    DECLARE_DYNAMIC(CGridComboboxCtrl)

public:
    explicit CGridComboboxCtrl(CSimpleGrid* pGrid) : m_pGrid(pGrid) {}

    void AddStrings(const CStringArray& strings);

protected:
    void OnSelChange();
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();

    CSimpleGrid* m_pGrid;

    DECLARE_MESSAGE_MAP()
};
