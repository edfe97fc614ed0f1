/*
 * Declares the table page with its controls held by value: they are built after the base page and
 * destroyed before it, so the base's destructor must not touch the registered pointers.
 */
#pragma once
// The Table page: layout, borders and background of a TABLE.

#include "controls/ColorFontCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CTablePropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CTablePropPage)

public:
    CTablePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Members are initialised in this order whatever the constructor's list says, so keep the two
    // in step.
    CAlignComboCtrl m_ctrlAlign;
    CWidthEditCtrl m_ctrlWidth;
    CHeightEditCtrl m_ctrlHeight;
    CNumberEditCtrl m_ctrlCellPadding;
    CNumberEditCtrl m_ctrlCellSpacing;
    CBorderEditCtrl m_ctrlBorder;
    CAttributeColorCtrl m_ctrlBorderColor;
    CAttributeColorCtrl m_ctrlBorderColorLight;
    CAttributeColorCtrl m_ctrlBorderColorDark;
    CTableFrameComboCtrl m_ctrlFrame;
    CTableRulesComboCtrl m_ctrlRules;
    CURLEditCtrl m_ctrlBackground;
    CAttributeColorCtrl m_ctrlBgColor;
    CIDEditCtrl m_ctrlID;
};
