#pragma once
// The generic page of an element that has no page of its own: its ID for
// scripting. Its tab shows the tag name.

#include "framework/AttributeCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/Edit.h"

class CIDPropPage : public CHTMLTagPropertyPage {
public:
    CIDPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // An edit bound to ID that accepts every value.
    class CIDEdit : public CEdit, public CAttributeCtrl {
    public:
        CIDEdit();
        CWnd* GetControlWnd() override { return this; }
        BOOL IsValueValid(UINT* pMsgId) override;
    };

    CIDEdit m_ctrlID;
};
