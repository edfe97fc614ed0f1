#pragma once
// What the Body page of the source view and the Page page of the design view
// share: the body's colours, margins, background, event model and the page's
// server language. Each page adds its own template, caption and help topic,
// and registers the controls in its own order.

#include "controls/CheckCtrls.h"
#include "controls/ColorFontCtrls.h"
#include "controls/DocumentComboCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/ServerCheckCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CBodySettingsPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CBodySettingsPropPage)

protected:
    explicit CBodySettingsPropPage(UINT nIDTemplate);

    // The colours, margins and background, in the order both pages register them.
    void RegisterBodyControls();
    // The event model and the server language, registered last by both pages.
    void RegisterServerControls();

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
