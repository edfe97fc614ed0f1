#pragma once
// The base of pages that consist of one editable grid: keeps the grid fitted to
// the page and its buttons up to date.

#include "framework/HTMLTagPropertyPage.h"

class CSimpleGrid;

class CGridPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CGridPropPage)

public:
    CGridPropPage(UINT nIDTemplate, UINT nIDCaption) : CHTMLTagPropertyPage(nIDTemplate, nIDCaption) {}

    virtual void ResizeGrid();
    virtual CSimpleGrid* GetGrid() = 0;

    void OnIdleUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
