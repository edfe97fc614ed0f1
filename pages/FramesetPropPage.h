#pragma once
// The Frameset page: the spacing between the frames of a FRAMESET and its 3-D border.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CFramesetPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CFramesetPropPage)

public:
    CFramesetPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNumberEditCtrl m_ctrlFrameSpacing;
    CFrameBorderCheckCtrl m_ctrlFrameBorder;
};
