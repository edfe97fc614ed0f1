#pragma once
// The List Box page of a SELECT: its name, how many items it shows and whether
// several may be selected. Its options are on the Options page.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CSelectPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CSelectPropPage)

public:
    CSelectPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNumberEditCtrl m_ctrlSize;
    CFlagCheckCtrl m_ctrlMultiple;
};
