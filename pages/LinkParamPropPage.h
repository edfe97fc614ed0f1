#pragma once
// The Parameters page of a hyperlink: the arguments the link passes to the
// parameters of its destination (QXLINKARGS). The destination is the one the
// Hyperlink page shows; the grid follows it each time this page is shown.

#include "framework/GridPropPage.h"
#include "server/LinkArgsGrid.h"

class CLinkParamPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CLinkParamPropPage)

public:
    CLinkParamPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CLinkArgsGrid m_grid;
    CString m_strLastDestination;
    BOOL m_bInitialized = FALSE;
};
