#pragma once
// The Parameter page: NAME and Value of a PARAM inside an object or applet.

#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CParamPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CParamPropPage)

public:
    CParamPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CValueEditCtrl m_ctrlValue;
    CNameEditCtrl m_ctrlName;
};
