/*
 * Declares a property page that owns seven controls, registers them with its base class and
 * attaches them to dialog windows during data exchange.
 */
#pragma once
// The Scrolling Marquee page: the text, how it scrolls and how often.

#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CMarqueePropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CMarqueePropPage)

public:
    CMarqueePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CInnerTextEditCtrl m_ctrlText;
    // Both numbers have the same type; only the constructor's arguments tell them apart, so the
    // attribute ids must not be swapped there.
    CNumberEditCtrl m_ctrlScrollDelay;
    CNumberEditCtrl m_ctrlScrollAmount;
    CLoopEditCtrl m_ctrlLoop;
    CIDEditCtrl m_ctrlID;
    CMarqueeDirectionComboCtrl m_ctrlDirection;
    CMarqueeBehaviorComboCtrl m_ctrlBehavior;
};
