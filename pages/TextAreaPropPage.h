/*
 * Declares a form control page that keeps its row, column and wrap controls as members, because
 * the overrides hand their addresses to the base and bind them to dialog items.
 */
#pragma once
// The Multiline Text page: a TEXTAREA's name, size and wrapping.

#include "controls/NumberEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

class CTextAreaPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CTextAreaPropPage)

public:
    CTextAreaPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNumberEditCtrl m_ctrlRows;
    CNumberEditCtrl m_ctrlCols;
    CTextAreaWrapComboCtrl m_ctrlWrap;
};
