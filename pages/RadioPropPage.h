#pragma once
// The Radio Button page. Radio buttons share their name with their group, so
// the name check asks only that a server-scriptable button has a name that no
// page parameter, variable or component takes; new buttons fall into one group,
// and an applied button gives its whole group its server-scriptable state.

#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CRadioPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CRadioPropPage)

public:
    CRadioPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;
    void SetDefaultControlName() override;
    BOOL IsValidControlName(const CString& name, UINT* pMsgId) override;
    BOOL ApplyChanges(BOOL bApply) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CValueEditCtrl m_ctrlValue;
    CIDEditCtrl m_ctrlID;
    CCheckedCheckCtrl m_ctrlChecked;
};
