#pragma once
// The Page page of the design view: the document's title, colours, margins,
// background, server language and character set.

#include "controls/DocumentComboCtrls.h"
#include "controls/TextEditCtrls.h"
#include "pages/BodySettingsPropPage.h"

class CPagePropPage : public CBodySettingsPropPage {
    DECLARE_DYNAMIC(CPagePropPage)

public:
    CPagePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CTitleEditCtrl m_ctrlTitle;
    CCharsetComboCtrl m_ctrlCharset;
};
