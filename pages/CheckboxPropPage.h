#pragma once
// The Checkbox page: a check box's name, value, ID and initial state. The value
// edit is disabled (and so keeps VALUE as it is) while the box is server
// scriptable on a server page.

#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CCheckboxPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CCheckboxPropPage)

public:
    CCheckboxPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

    // The rule of the value edit, shared with the Input page while it shows a
    // check box: disabled when the sheet is server scriptable and the server
    // box is checked.
    static void EnableValueEdit(IHTMLTagPropertySheet* sheet, CButton& serverBox, CWnd& valueEdit);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnServerScriptableClicked();

private:
    CValueEditCtrl m_ctrlValue;
    CIDEditCtrl m_ctrlID;
    CCheckedCheckCtrl m_ctrlChecked;

    DECLARE_MESSAGE_MAP()
};
