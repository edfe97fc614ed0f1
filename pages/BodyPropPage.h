#pragma once
// The Body page of the source view: the body's colours, margins, background and
// the page's server language.

#include "controls/CheckCtrls.h"
#include "controls/ColorFontCtrls.h"
#include "controls/DocumentComboCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/ServerCheckCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CBodyPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CBodyPropPage)

public:
    CBodyPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CAttributeColorCtrl m_ctrlLink;
    CAttributeColorCtrl m_ctrlALink;
    CAttributeColorCtrl m_ctrlText;
    CAttributeColorCtrl m_ctrlVLink;
    CNumberEditCtrl m_ctrlTopMargin;
    CNumberEditCtrl m_ctrlLeftMargin;
    CURLEditCtrl m_ctrlBackground;
    CBgPropertiesCheckCtrl m_ctrlBgProperties;
    CEventModelCheckCtrl m_ctrlEventModel;
    CAttributeColorCtrl m_ctrlBgColor;
    CServerLanguageComboCtrl m_ctrlServerLanguage;
};
