#pragma once
// The generic page of an element that has no page of its own: its ID for
// scripting. Its tab shows the tag name.

#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CIDPropPage : public CHTMLTagPropertyPage {
public:
    CIDPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CIDEditCtrl m_ctrlID;
};
