#pragma once
// Takes over a property sheet's tab control so that single tabs can be
// disabled: a disabled tab shows greyed and cannot be activated.

#include "platform/mfc/TabCtrl.h"

#include <vector>

class CPropertySheet;

class CTabCtrlEx : public CTabCtrl {
    DECLARE_DYNAMIC(CTabCtrlEx)

public:
    CTabCtrlEx() = default;

    // Attaches to the sheet's tab control (its window must exist).
    BOOL Install(CPropertySheet* pSheet);
    BOOL IsInstalled() const { return m_hWnd != nullptr; }
    // nReserved is 0.
    void EnableItem(int nItem, BOOL bEnable, int nReserved);
    BOOL IsItemEnabled(int nItem) const;

    BOOL CanSelectItem(int nItem) const override;

private:
    std::vector<int> m_disabled;
};
