#pragma once
// The Document Section page: a DIV's alignment and scripting ID.

#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CDivPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CDivPropPage)

public:
    CDivPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAlignComboCtrl m_ctrlAlign;
    CIDEditCtrl m_ctrlID;
};
