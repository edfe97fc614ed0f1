#pragma once
// The Image Control page of an INPUT TYPE=IMAGE: its name, ID, picture and
// alignment.

#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CImageButtonPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CImageButtonPropPage)

public:
    CImageButtonPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CURLEditCtrl m_ctrlSrc;
    CIDEditCtrl m_ctrlID;
    CAlignComboCtrl m_ctrlAlign;
};
