#pragma once
// The Base Font page: the face, size and colour the page's text starts from.

#include "controls/ColorFontCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CBasefontPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CBasefontPropPage)

public:
    CBasefontPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CFontFaceCtrl m_ctrlFace;
    CNumberEditCtrl m_ctrlSize;
    CAttributeColorCtrl m_ctrlColor;
};
