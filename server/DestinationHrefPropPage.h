#pragma once
// The base of the pages that send the user to another page: the destination
// edit (QXDESTINATION, with the URL picker) above a grid of the arguments
// passed to the destination's parameters. The grid follows every change of
// the destination.

#include "controls/URLEditCtrls.h"
#include "framework/GridPropPage.h"

class CDestinationHrefPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CDestinationHrefPropPage)

public:
    CDestinationHrefPropPage(UINT nIDTemplate, UINT nIDCaption);

    void RegisterControls() override;
    // The URL being edited; empty while the edit is disabled.
    CString GetDestination() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDestinationChange();
    // Reloads the grid: the stored arguments and the destination's parameters.
    void ReloadGrid();

    CURLEditCtrl m_ctrlDestination;
    CString m_strLastDestination;

    DECLARE_MESSAGE_MAP()
};
