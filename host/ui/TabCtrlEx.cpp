/*
 * Keeps the indexes of the disabled tabs in a list and refuses selection of any tab found there,
 * leaving the other tabs to CTabCtrl. Tabs may be disabled before Install, since the list does not
 * need a window.
 */
#include "host/ui/TabCtrlEx.h"

#include "platform/mfc/PropertySheet.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTabCtrlEx, CTabCtrl)

BOOL CTabCtrlEx::Install(CPropertySheet* pSheet) {
    if (!pSheet || m_hWnd)
        return FALSE;
    CTabCtrl* tab = pSheet->GetTabControl();
    if (!tab || !tab->GetSafeHwnd())
        return FALSE;
    return SubclassWindow(tab->GetSafeHwnd());
}

void CTabCtrlEx::EnableItem(int nItem, BOOL bEnable, int) {
    auto it = std::find(m_disabled.begin(), m_disabled.end(), nItem);
    bool disabled = it != m_disabled.end();
    // Any non-zero BOOL enables (callers pass expressions such as a & b).
    const bool enable = bEnable != FALSE;
    // Nothing to do when the tab is already in the wanted state; so an index is listed at most
    // once and one erase enables it.
    if (enable == !disabled)
        return;
    if (enable)
        m_disabled.erase(it);
    else
        m_disabled.push_back(nItem);
    if (m_hWnd)
        NotifyChanged(WindowChange::Content);
}

BOOL CTabCtrlEx::IsItemEnabled(int nItem) const {
    return std::find(m_disabled.begin(), m_disabled.end(), nItem) == m_disabled.end();
}

BOOL CTabCtrlEx::CanSelectItem(int nItem) const {
    if (!IsItemEnabled(nItem))
        return FALSE;
    return CTabCtrl::CanSelectItem(nItem);
}
