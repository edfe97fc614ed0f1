#pragma once
// The Base page: the document's own URL and the default target of its links.

#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CBasePropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CBasePropPage)

public:
    CBasePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CURLEditCtrl m_ctrlHref;
    CTargetComboCtrl m_ctrlTarget;
};
