#pragma once
// The List page: the kind of list (UL, OL, MENU or DIR, renaming the element),
// its numbering style, start value and compactness. The style list and the start
// value follow the kind chosen.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TagNameComboCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CListPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CListPropPage)
    DECLARE_MESSAGE_MAP()

public:
    CListPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Sets the style list's mode from the kind of list chosen, refills it, and
    // enables what applies to that kind.
    void OnListTypeChange();

private:
    CNumberEditCtrl m_ctrlStart;
    CListTypeComboCtrl m_ctrlListType;
    CListStyleComboCtrl m_ctrlStyle;
    CIDEditCtrl m_ctrlID;
    CFlagCheckCtrl m_ctrlCompact;
};
