#pragma once
// The Hyperlink page of an anchor: its text, destination (HREF), target window,
// relationship and ID, and whether it is server-scriptable. The destination it
// shows is what the link's Parameters page lists the parameters of.

#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLServerScriptableControlPropertyPage.h"
#include "server/LinkIDEditCtrl.h"
#include "server/LinkRelComboCtrl.h"

class CLinkPropPage : public CHTMLServerScriptableControlPropertyPage {
    DECLARE_DYNAMIC(CLinkPropPage)

public:
    CLinkPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CInnerTextEditCtrl m_ctrlText;
    CTargetComboCtrl m_ctrlTarget;
    CLinkRelComboCtrl m_ctrlRel;
    CLinkIDEditCtrl m_ctrlID;
    CHrefEditCtrl m_ctrlHref;
};
