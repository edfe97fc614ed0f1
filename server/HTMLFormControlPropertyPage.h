#pragma once
// The base of the form-control pages: the server-scriptable box and the NAME
// field (item 1031), with a unique default name for a control being created on
// a page with a server page object.

#include "controls/TextEditCtrls.h"
#include "server/HTMLServerScriptableControlPropertyPage.h"

class CHTMLFormControlPropertyPage : public CHTMLServerScriptableControlPropertyPage {
    DECLARE_DYNAMIC(CHTMLFormControlPropertyPage)

public:
    CHTMLFormControlPropertyPage(UINT nIDTemplate, UINT nIDCaption);

    // Candidates tried before the default name is left empty.
    static constexpr int kMaxDefaultNameCandidates = 100000;

    void RegisterControls() override;
    void SetDefaultControlName() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CNameEditCtrl m_ctrlName;
};
