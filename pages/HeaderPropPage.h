#pragma once
// The Header page: a header's text, its level (the tag H1 to H6) and alignment.

#include "controls/TagNameComboCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CHeaderPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CHeaderPropPage)

public:
    CHeaderPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CInnerTextEditCtrl m_ctrlText;
    CHeaderLevelComboCtrl m_ctrlLevel;
    CAlignComboCtrl m_ctrlAlign;
};
