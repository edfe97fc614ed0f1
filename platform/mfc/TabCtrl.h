#pragma once
// CTabCtrl ("SysTabControl32"): tabs with captions and item data and a current
// tab. A user's choice of a tab asks CanSelectItem (the hook a tab control with
// disabled tabs overrides) and then the parent (TCN_SELCHANGING; a nonzero
// answer refuses), selects it and sends TCN_SELCHANGE. TCM_SETCURSEL selects
// without notifying, as in Windows.

#include "platform/mfc/Wnd.h"

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;
    using CWnd::Create; // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetCurSel() const;
    int SetCurSel(int nItem);
    int GetCurFocus() const;
    void SetCurFocus(int nItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    // The caption of a tab ("" when there is none). Not in MFC.
    CString GetItemText(int nItem) const;

    // Whether a user may select the tab. The base allows every tab; a tab control
    // that disables tabs overrides it (and calls NotifyChanged(WindowChange::Content)
    // when the answer changes so that displays grey the tab).
    virtual BOOL CanSelectItem(int nItem) const;
    // As a user's click on the tab: CanSelectItem, TCN_SELCHANGING to the parent,
    // the selection, TCN_SELCHANGE. FALSE when refused or out of range.
    BOOL UserSelectItem(int nItem);
};
