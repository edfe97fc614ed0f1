#pragma once
// The Input page: an INPUT of any type, the type chosen in a list. Choosing
// Hidden hides the server box (a hidden field is not server scriptable here)
// and the other tabs follow the type; while the list shows a check box, the
// value edit follows the Checkbox page's rule.

#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CInputPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CInputPropPage)

public:
    CInputPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;
    BOOL CanBeBound() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnTypeChanged();
    void OnServerScriptableClicked();

private:
    CString TypeText();

    CValueEditCtrl m_ctrlValue;
    CURLEditCtrl m_ctrlSrc;
    CInputTypeComboCtrl m_ctrlType;
    CNumberEditCtrl m_ctrlSize;
    CNumberEditCtrl m_ctrlMaxLength;
    CIDEditCtrl m_ctrlID;
    CAlignComboCtrl m_ctrlAlign;

    DECLARE_MESSAGE_MAP()
};
