#pragma once
// The List Item page: an item's number and numbering style, which follow the
// kind of list the item is in (known in the design view).

#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CListItemPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CListItemPropPage)

public:
    CListItemPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The style list's mode for the list the item is in, from the browser
    // element's ancestors: bullets, numbering, or none (MENU, DIR); all styles
    // when the list is not known.
    int ModeOfEnclosingList();

    CNumberEditCtrl m_ctrlValue;
    CListStyleComboCtrl m_ctrlStyle;
    CIDEditCtrl m_ctrlID;
};
