#pragma once
// The Static Text page of the design view's static-text placeholder object. A
// static text is always server scriptable (its server box is disabled); its
// CLASSID is held by an invisible control so that no other page offers it, and
// an applied change makes the placeholder draw itself again.

#include "controls/TextEditCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CStaticTextPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CStaticTextPropPage)

public:
    CStaticTextPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;
    BOOL ApplyChanges(BOOL bApply) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CIDEditCtrl m_ctrlID;
    CQXTextEditCtrl m_ctrlText;
    CAttributeEditCtrl m_ctrlClassId;
};
