#pragma once
// The JSP Attributes page of a tag that no tag library defines: its rows are
// the attributes the tag carries, added, renamed and deleted freely.

#include "jsp/JSPUnknownTagGrid.h"
#include "pages/JSPPropPage.h"

class CJSPUnkPropPage : public CJSPPropPage {
    DECLARE_DYNAMIC(CJSPUnkPropPage)

public:
    CJSPUnkPropPage();

    GUID GetPageHelpGUID() override;
    CJSPTagAttributesGrid* GetAttributesGrid() override { return &m_grid; }

protected:
    BOOL OnInitDialog() override;

private:
    CJSPUnknownTagGrid m_grid;
};
