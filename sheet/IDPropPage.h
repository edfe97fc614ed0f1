#pragma once
// The generic page of an element that has no page of its own: its ID for
// scripting. Its tab shows the tag name. On a JSP action or tag-library tag
// (a prefixed name such as jsp:useBean) the ID is the tag's own attribute that
// other tags refer to, so the page shows it and never writes it.

#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CIDPropPage : public CHTMLTagPropertyPage {
public:
    CIDPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CString GetTabCaption() override { return GetPageCaption(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CIDEditCtrl m_ctrlID;
};
