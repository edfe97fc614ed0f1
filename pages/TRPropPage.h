/*
 * Declares the row page, which owns its four controls by value and adds nothing to the base page's
 * apply or initialisation steps.
 */
#pragma once
// The Row page: alignment and background colour of a TR.

#include "controls/ColorFontCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CTRPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CTRPropPage)

public:
    CTRPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAlignComboCtrl m_ctrlAlign;
    // Same class as m_ctrlAlign, told apart by kVAlign in the constructor.
    CAlignComboCtrl m_ctrlVAlign;
    CAttributeColorCtrl m_ctrlBgColor;
    CIDEditCtrl m_ctrlID;
};
