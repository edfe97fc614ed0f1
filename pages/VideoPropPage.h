#pragma once
// The Video page: the browser's video clip attributes of an image (DYNSRC and
// its playing options).

#include "controls/AttributeComboCtrl.h"
#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CVideoPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CVideoPropPage)

public:
    CVideoPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CAttributeEditCtrl m_ctrlLoop;
    CAttributeComboCtrl m_ctrlStart;
    CURLEditCtrl m_ctrlDynSrc;
    CFlagCheckCtrl m_ctrlControls;
};
