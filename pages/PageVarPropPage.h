#pragma once
// The Variables page of a server page: its page variables, one row each.

#include "framework/GridPropPage.h"
#include "server/PageVarsGrid.h"

class CPageVarPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CPageVarPropPage)

public:
    CPageVarPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPageVarsGrid m_grid;
};
