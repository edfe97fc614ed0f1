#pragma once
// The Font page: a FONT's face, colour and size on the 1-to-7 scale or relative
// to the base font.

#include "controls/ColorFontCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CFontTagPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CFontTagPropPage)

public:
    CFontTagPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CFontFaceCtrl m_ctrlFace;
    CFontSizeEditCtrl m_ctrlSize;
    CAttributeColorCtrl m_ctrlColor;
};
