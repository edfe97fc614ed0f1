#pragma once
// The Destination page of a server page: submit to the page itself, or to a
// URL (QXDESTINATION), with the destination's parameters listed read-only.

#include "platform/mfc/Button.h"
#include "server/DestinationArgsGrid.h"
#include "server/DestinationHrefPropPage.h"

class CActionDestinationPropPage : public CDestinationHrefPropPage {
    DECLARE_DYNAMIC(CActionDestinationPropPage)

public:
    // The submit modes, in the order of the radio buttons.
    static constexpr int kSubmitToSelf = 0;
    static constexpr int kSubmitToURL = 1;

    CActionDestinationPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    BOOL IsPageModified() override;
    BOOL ApplyChanges(BOOL bApply) override;
    void ResizeGrid() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSelfClicked();
    void OnURLClicked();

private:
    CButton m_ctrlGroup;
    CDestinationArgsGrid m_grid;
    int m_nMode = kSubmitToSelf;
    int m_nModeBaseline = kSubmitToSelf;

    DECLARE_MESSAGE_MAP()
};
