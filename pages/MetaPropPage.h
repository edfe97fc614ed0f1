#pragma once
// The Meta page: an HTTP response header or a named variable, and its value.

#include "controls/AttributeComboCtrl.h"
#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CMetaPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CMetaPropPage)

public:
    CMetaPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAttributeComboCtrl m_ctrlHttpEquiv;
    CAttributeEditCtrl m_ctrlName;
    CAttributeEditCtrl m_ctrlContent;
};
