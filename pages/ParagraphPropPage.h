/*
 * Binds an alignment combo and an ID edit field to a tag property page; both controls are members,
 * so they live exactly as long as the page itself.
 */
#pragma once
// The Paragraph page: a paragraph's alignment and scripting ID.

#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CParagraphPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CParagraphPropPage)

public:
    CParagraphPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAlignComboCtrl m_ctrlAlign;
    CIDEditCtrl m_ctrlID;
};
