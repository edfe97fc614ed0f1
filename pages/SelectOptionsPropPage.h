#pragma once
// The Options page of a SELECT: its options edited as a grid.

#include "framework/HTMLTagPropertyPage.h"
#include "pages/OptionsGrid.h"

class CSelectOptionsPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CSelectOptionsPropPage)

public:
    CSelectOptionsPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    void OnIdleUpdate() override;
    // No caption string of its own: the tab reads the template's title.
    CString GetPageCaption() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    COptionsGrid m_grid;
};
