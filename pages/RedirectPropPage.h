#pragma once
// The Redirect page of a redirect object in a server script: where the
// redirect sends the user (QXDESTINATION) and what it passes to the
// destination's parameters (QXLINKARGS).

#include "server/DestinationHrefPropPage.h"
#include "server/LinkArgsGrid.h"

class CRedirectPropPage : public CDestinationHrefPropPage {
    DECLARE_DYNAMIC(CRedirectPropPage)

public:
    CRedirectPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CLinkArgsGrid m_grid;
};
