#pragma once
// The Anchor page: the NAME that links jump to, and the scripting ID.

#include "controls/TextEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CAnchorPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CAnchorPropPage)

public:
    CAnchorPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;
    // A name another anchor of the page already has is refused: a link to it
    // could not tell the two apart.
    BOOL IsValidControlName(const CString& name, UINT* pMsgId) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNameEditCtrl m_ctrlName;
    CIDEditCtrl m_ctrlID;
};
