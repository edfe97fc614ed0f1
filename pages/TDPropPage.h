/*
 * Declares the cell page's controls as members, so the pointers given to the base in
 * RegisterControls stay valid until the page is destroyed.
 */
#pragma once
// The Cell page: header cell, size, wrapping, spans and alignment of a TD or TH.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CTDPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CTDPropPage)

public:
    CTDPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CHeaderCellCheckCtrl m_ctrlHeaderCell;
    CWidthEditCtrl m_ctrlWidth;
    CHeightEditCtrl m_ctrlHeight;
    CFlagCheckCtrl m_ctrlNoWrap;
    CColSpanEditCtrl m_ctrlColSpan;
    CRowSpanEditCtrl m_ctrlRowSpan;
    // Same class as m_ctrlVAlign; the constructor's kAlign or kVAlign argument decides which
    // alignment each one edits, so a swap would still compile.
    CAlignComboCtrl m_ctrlAlign;
    CAlignComboCtrl m_ctrlVAlign;
    CIDEditCtrl m_ctrlID;
};
