#pragma once
// The Button page of the BUTTON element: its name, label (the element's
// content), type, disabled state and ID.

#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CIEButtonPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CIEButtonPropPage)

public:
    CIEButtonPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CInnerTextEditCtrl m_ctrlLabel;
    CButtonTypeComboCtrl m_ctrlType;
    CFlagCheckCtrl m_ctrlDisabled;
    CIDEditCtrl m_ctrlID;
};
