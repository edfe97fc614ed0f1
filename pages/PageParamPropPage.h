#pragma once
// The Parameters page of a page: its page parameters, one row each.

#include "framework/GridPropPage.h"
#include "server/PageParamsGrid.h"

class CPageParamPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CPageParamPropPage)

public:
    CPageParamPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPageParamsGrid m_grid;
};
