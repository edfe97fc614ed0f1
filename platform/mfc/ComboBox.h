#pragma once
// CComboBox ("COMBOBOX"): items with item data, optional sorting (CBS_SORT,
// ignoring case), and a text that is the selected item's (CBS_DROPDOWNLIST) or
// free text in an edit part, a child "EDIT" window with id 1001 (CBS_DROPDOWN).
// CB_FINDSTRINGEXACT matches whole items ignoring case, CB_FINDSTRING prefixes.
// The user's choice sends CBN_SELCHANGE, typing in the edit part CBN_EDITUPDATE
// and CBN_EDITCHANGE, focus changes CBN_SETFOCUS and CBN_KILLFOCUS.

#include "platform/mfc/Wnd.h"

class CEdit;

namespace mfc {
// Implemented by a combo box whose items stand for colours, so that a display
// can show a swatch of each colour beside its name.
class IItemSwatches {
public:
    virtual ~IItemSwatches() = default;
    // The colour of item nIndex; false for an item that is no colour.
    virtual bool ItemSwatch(int nIndex, COLORREF* pColor) const = 0;
};
} // namespace mfc

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;
    using CWnd::Create; // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int GetCurSel() const;
    // CB_ERR when nSelect is -1 or out of range; the selection is then cleared.
    int SetCurSel(int nSelect);
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT nWidth);
    void GetDroppedControlRect(LPRECT lprect) const;
    // The edit part of a drop-down combo box; nullptr for a drop-down list.
    CEdit* GetEditCtrl() const;
};
