#pragma once
// Dialog data exchange: CDataExchange and the DDX_/DDV_ functions, run by
// CDialog::UpdateData. Loading (m_bSaveAndValidate FALSE) puts values into the
// controls, saving reads them back; a failed check shows its message, focuses
// the control and ends the exchange (UpdateData answers FALSE).

#include "platform/mfc/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with that id, remembered for Fail. A missing control is a
    // programming error: it raises CNotSupportedException.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and raises CUserException.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// Attaches rControl to the dialog's item (PreSubclassWindow runs) unless it is already attached.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// "Please enter an integer." when the text is not one.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button of the group that starts at nIDC, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Loading selects the first item that begins with the value (a drop-down combo
// shows the value itself when none does); saving reads the window text.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Loading selects the item equal to the value, ignoring case.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
