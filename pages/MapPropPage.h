#pragma once
// The Map page: the NAME by which images refer to a client-side image map.

#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CMapPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CMapPropPage)

public:
    CMapPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNameEditCtrl m_ctrlName;
};
