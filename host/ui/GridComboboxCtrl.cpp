#include "host/ui/GridComboboxCtrl.h"

#include "host/ui/SimpleGrid.h"

IMPLEMENT_DYNAMIC(CGridComboboxCtrl, CComboBox)

BEGIN_MESSAGE_MAP(CGridComboboxCtrl, CComboBox)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CGridComboboxCtrl::AddStrings(const CStringArray& strings) {
    for (INT_PTR i = 0; i < strings.GetSize(); ++i)
        AddString(strings[i]);
}

void CGridComboboxCtrl::OnSelChange() {
    if (m_pGrid->GetCellEditor() == this)
        m_pGrid->EndEdit(TRUE);
}

void CGridComboboxCtrl::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    m_pGrid->OnEditorFocusLost(this, pNewWnd);
}

void CGridComboboxCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The grid may close this editor (and delete it) when it takes the key.
    if (m_pGrid->OnEditorKey(nChar))
        return;
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

UINT CGridComboboxCtrl::OnGetDlgCode() {
    // Return, Escape and Tab belong to the grid while a cell is edited.
    return CComboBox::OnGetDlgCode() | DLGC_WANTALLKEYS;
}
