/*
 * Gathers the ids of the parent's children into a set, then counts down from 32767 to the first
 * one not in it; a null parent gives 32767.
 */
#include "host/widgets/ControlIds.h"

#include "platform/mfc/Wnd.h"

#include <unordered_set>

namespace tp::widgets {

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

} // namespace tp::widgets
