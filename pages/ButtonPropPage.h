#pragma once
// The Button page of an INPUT button (push, submit or reset): its name, label,
// type and ID.

#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CButtonPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CButtonPropPage)

public:
    CButtonPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CValueEditCtrl m_ctrlValue;
    CButtonTypeComboCtrl m_ctrlType;
    CIDEditCtrl m_ctrlID;
};
