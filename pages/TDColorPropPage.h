#pragma once
// The Colors page: background image and colour, and border colours of a table element.

#include "controls/ColorFontCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CTDColorPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CTDColorPropPage)

public:
    CTDColorPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CURLEditCtrl m_ctrlBackground;
    CAttributeColorCtrl m_ctrlBgColor;
    CAttributeColorCtrl m_ctrlBorderColor;
    CAttributeColorCtrl m_ctrlBorderColorLight;
    CAttributeColorCtrl m_ctrlBorderColorDark;
};
