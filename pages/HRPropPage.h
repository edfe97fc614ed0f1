/*
 * Declares a page whose six member controls each stand for one part of the rule, while the
 * overrides tell the base page which they are and where they sit.
 */
#pragma once
// The Horizontal Rule page: the rule's height, width, shading, colour and alignment.

#include "controls/CheckCtrls.h"
#include "controls/ColorFontCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CHRPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CHRPropPage)

public:
    CHRPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Members are constructed in this order, whatever the order of the constructor's initializer
    // list; keep the two alike.
    CNumberEditCtrl m_ctrlSize;
    CRuleWidthEditCtrl m_ctrlWidth;
    CFlagCheckCtrl m_ctrlNoShade;
    CIDEditCtrl m_ctrlID;
    CAttributeColorCtrl m_ctrlColor;
    CAlignComboCtrl m_ctrlAlign;
};
