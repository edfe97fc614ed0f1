#pragma once
// The Zentrix page of a server page: its component variables, one row each.

#include "framework/GridPropPage.h"
#include "server/ComponentVarsGrid.h"

class CKovrinParamPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CKovrinParamPropPage)

public:
    CKovrinParamPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CComponentVarsGrid m_grid;
};
