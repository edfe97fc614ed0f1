#pragma once
// The Page page of the design view: the document's title, colours, margins,
// background, server language and character set.

#include "controls/CheckCtrls.h"
#include "controls/ColorFontCtrls.h"
#include "controls/DocumentComboCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/ServerCheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CPagePropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CPagePropPage)

public:
    CPagePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CTitleEditCtrl m_ctrlTitle;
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
    CCharsetComboCtrl m_ctrlCharset;
};
