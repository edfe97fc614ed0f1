/*
 * Switches a combo's edit part between read-only and editable and chooses its background. The
 * colour request can arrive as a window message or as a reflected notification, and both routes
 * answer with EditBrush.
 */
#include "controls/SwitchStyleComboCtrl.h"

#include "platform/mfc/Edit.h"
#include "platform/win/SysColors.h"

CSwitchStyleComboCtrl::CSwitchStyleComboCtrl(UINT nAttributeID, BOOL bAddMissing)
    : CAttributeComboCtrl(nAttributeID, bAddMissing) {}

void CSwitchStyleComboCtrl::SetEditReadOnly(BOOL bReadOnly) {
    CEdit* edit = GetEditCtrl();
    if (!edit)
        return;
    edit->SendMessage(EM_SETREADONLY, bReadOnly, 0);
    // The edit is enabled in both modes: unlike a disabled edit, a read-only one still lets its
    // text be selected and copied.
    edit->EnableWindow(TRUE);
    Invalidate();
}

void CSwitchStyleComboCtrl::SetReadOnlyStyle() {
    SetEditReadOnly(TRUE);
}

void CSwitchStyleComboCtrl::SetEditableStyle() {
    SetEditReadOnly(FALSE);
}

LRESULT CSwitchStyleComboCtrl::EditBrush() {
    // The combo's enabled state decides, not the read-only flag. The brush belongs to the system
    // and must not be deleted.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
}

LRESULT CSwitchStyleComboCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLOR)
        return EditBrush();
    return CAttributeComboCtrl::WindowProc(message, wParam, lParam);
}

BOOL CSwitchStyleComboCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLOR) {
        if (pResult)
            *pResult = EditBrush();
        return TRUE;
    }
    return CAttributeComboCtrl::OnChildNotify(message, wParam, lParam, pResult);
}
