/*
 * Declares the layout half of the image's properties as a page of its own, with six controls owned
 * by value and handed to the base page.
 */
#pragma once
// The image's Layout page: size, space around the image, border and alignment.

#include "controls/NumberEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CImageLayoutPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CImageLayoutPropPage)

public:
    CImageLayoutPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The base page holds pointers to these controls, so the page must outlive their use.
    CImageWidthEditCtrl m_ctrlWidth;
    CVSpaceEditCtrl m_ctrlVSpace;
    CHSpaceEditCtrl m_ctrlHSpace;
    CImageHeightEditCtrl m_ctrlHeight;
    CBorderEditCtrl m_ctrlBorder;
    CAlignComboCtrl m_ctrlAlign;
};
