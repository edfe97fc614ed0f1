#pragma once
// The Advanced page: every attribute of the element that no other page of the
// sheet edits, in a two-column grid the user may edit, add to and delete from.

#include "framework/AttributeGrid.h"
#include "framework/GridPropPage.h"

class CAdvancedPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CAdvancedPropPage)

public:
    CAdvancedPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    UINT GetCaptionID() override;
    CSimpleGrid* GetGrid() override { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAttributeGrid m_grid;
};
