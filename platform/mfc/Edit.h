#pragma once
// CEdit: the edit control ("EDIT"). Typing sends EN_UPDATE and EN_CHANGE, focus
// changes EN_SETFOCUS and EN_KILLFOCUS; ES_READONLY refuses the user's typing.
// ES_PASSWORD (set in the template or by EM_SETPASSWORDCHAR) masks the text
// for a person; the window text stays the text itself. A drop-down combo box's
// edit part takes EM_SETPASSWORDCHAR too: that is how a combo box masks.

#include "platform/mfc/Wnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;
    using CWnd::Create; // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void Clear();
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    int GetLineCount() const;
    // A character other than 0 masks the text (ES_PASSWORD); 0 shows it again.
    void SetPasswordChar(TCHAR ch);
    // The masking character; 0 when the text is shown.
    TCHAR GetPasswordChar() const;
};
