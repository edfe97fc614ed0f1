/*
 * Finds an id, a rectangle and a tab position for a window placed beside a control.
 */
#include "host/ui/SiblingWindows.h"

#include "platform/mfc/Wnd.h"

#include <unordered_set>

namespace tp::ui {

UINT FindFreeControlId(const CWnd* pParent) {
    std::unordered_set<int> used;
    if (pParent) {
        for (HWND child : mfc::ChildWindows(pParent->GetSafeHwnd()))
            used.insert(::GetDlgCtrlID(child));
    }
    for (int id = 32767; id >= 2; --id) {
        if (!used.contains(id))
            return static_cast<UINT>(id);
    }
    return 1;
}

RECT RectInParent(const CWnd& wnd) {
    RECT rect{};
    wnd.GetWindowRect(&rect);
    // Without a parent the rectangle stays in screen coordinates.
    if (CWnd* parent = wnd.GetParent())
        parent->ScreenToClient(&rect);
    return rect;
}

void PlaceAfter(CWnd& sibling, const CWnd& control) {
    // The flags keep position, size and activation, so the call changes the z-order alone.
    sibling.SetWindowPos(&control, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace tp::ui
