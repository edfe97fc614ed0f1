#pragma once
// CButton: push buttons, check boxes (two or three states), radio buttons and
// group boxes ("BUTTON"). A click on an auto check box advances its state, on an
// auto radio button checks it and unchecks the others of its group (from the
// previous WS_GROUP sibling up to the next one), and sends BN_CLICKED.

#include "platform/mfc/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;
    using CWnd::Create; // the window-class form stays callable beside this one
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // As a user's click: focus, the automatic state change, BN_CLICKED. Nothing
    // happens on a disabled button.
    void Click();
};

namespace mfc {
// The kind of button a style makes.
bool IsCheckBoxStyle(DWORD style);
bool IsThreeStateStyle(DWORD style);
bool IsRadioStyle(DWORD style);
bool IsPushButtonStyle(DWORD style);
bool IsGroupBoxStyle(DWORD style);
} // namespace mfc
