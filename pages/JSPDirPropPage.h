#pragma once
// The JSP Directives page: every page, include and taglib directive of the
// JSP page, whichever of them was opened, added, deleted and edited.

#include "framework/GridPropPage.h"
#include "jsp/JSPDirectivesGrid.h"

class CJSPDirPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CJSPDirPropPage)

public:
    CJSPDirPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CJSPDirectivesGrid m_grid;
};
