/*
 * Declares a property page that owns its five controls as members and keeps the base class's
 * caption, as it does not override GetCaptionID.
 */
#pragma once
// The marquee's Layout and Background page: its size, margins and colour.

#include "controls/ColorFontCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CMarqueeLayoutPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CMarqueeLayoutPropPage)

public:
    CMarqueeLayoutPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The controls are members, so they live as long as the page that is given their addresses.
    CWidthEditCtrl m_ctrlWidth;
    CVSpaceEditCtrl m_ctrlVSpace;
    CHSpaceEditCtrl m_ctrlHSpace;
    CHeightEditCtrl m_ctrlHeight;
    CAttributeColorCtrl m_ctrlBgColor;
};
