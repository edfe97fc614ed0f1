/*
 * Splits an edit's rectangle between the edit and a new button, then turns the button's reflected
 * clicks into calls of the stored handler.
 */
#include "host/ui/BrowseButton.h"

#include "host/ui/SiblingWindows.h"

#include <algorithm>

BOOL CBrowseButton::CreateBeside(CWnd& edit, int nGap) {
    CWnd* parent = edit.GetParent();
    if (!parent || GetSafeHwnd())
        return FALSE;
    const RECT rc = tp::ui::RectInParent(edit);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    // With gap 2, an edit 200 wide and 20 high keeps 178; one 30 wide keeps 15, not 8.
    const int editWidth = std::max(width / 2, width - height - nGap);
    const RECT buttonRect{rc.left + editWidth + nGap, rc.top, rc.left + editWidth + nGap + height, rc.bottom};
    if (!Create("...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, buttonRect, parent,
                tp::ui::FindFreeControlId(parent)))
        return FALSE;
    // Shrunk only once the button exists, so a failed Create leaves the edit's size alone.
    edit.MoveWindow(rc.left, rc.top, editWidth, height);
    if (CFont* font = edit.GetFont())
        SetFont(font);
    tp::ui::PlaceAfter(*this, edit);
    if (!edit.IsWindowEnabled())
        EnableWindow(FALSE);
    return TRUE;
}

BOOL CBrowseButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (m_onClick)
            m_onClick();
        // TRUE even with an empty handler: the click ends here and the parent doesn't process it.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}
