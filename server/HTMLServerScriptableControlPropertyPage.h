#pragma once
// The base of pages whose element can be made server-scriptable: the "Server
// Side Scriptable" check box (item 1124), and the rule that a server-scriptable
// element's name is given, valid and unique on the page.

#include "controls/ServerCheckCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CHTMLServerScriptableControlPropertyPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CHTMLServerScriptableControlPropertyPage)

public:
    CHTMLServerScriptableControlPropertyPage(UINT nIDTemplate, UINT nIDCaption);

    void RegisterControls() override;
    BOOL IsNewlyServerScriptable() override;
    void SetServerScriptable(BOOL bServerScriptable) override;
    BOOL IsValidControlName(const CString& name, UINT* pMsgId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    bool HasServerPage();

    CServerScriptableCheckCtrl m_ctrlServerScriptable;
    // Whether the element was server-scriptable when the page loaded; clicks
    // on the box leave it alone.
    BOOL m_bInitialServerScriptable = FALSE;
};
