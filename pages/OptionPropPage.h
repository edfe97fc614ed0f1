#pragma once
// The Option page of a single OPTION: its value, initial selection and text.

#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class COptionPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(COptionPropPage)

public:
    COptionPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CValueEditCtrl m_ctrlValue;
    CFlagCheckCtrl m_ctrlSelected;
    CInnerTextEditCtrl m_ctrlText;
};
