#pragma once
// The JSP Attributes page of a standard action or a tag-library tag: the
// attributes its definition declares, values only, and "Self close".

#include "controls/CheckCtrls.h"
#include "framework/GridPropPage.h"
#include "jsp/JSPTagAttributesGrid.h"

class CJSPPropPage : public CGridPropPage {
    DECLARE_DYNAMIC(CJSPPropPage)

public:
    CJSPPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;
    // The grid keeps its place above the check box; only its buttons are laid out.
    void ResizeGrid() override;
    CSimpleGrid* GetGrid() override { return GetAttributesGrid(); }
    // The grid of the attribute rows; the unknown-tag page has its own.
    virtual CJSPTagAttributesGrid* GetAttributesGrid() { return &m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The closing form is the placeholder's; the source view shows the tag as written.
    BOOL EditsClosingForm();

    CSelfCloseCheckCtrl m_ctrlSelfClose;

private:
    CJSPTagAttributesGrid m_grid;
};
