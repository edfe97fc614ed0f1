#pragma once
// The Errors page of a server page: tracing (QXPAGETRACE), runtime errors in
// an alert box (QXERRORSALERT), and runtime errors written into the page, at
// its top or its bottom (QXERRORSONPAGE: "TOP", "BOTTOM" or "NONE").

#include "controls/CheckCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CErrorsPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CErrorsPropPage)

public:
    // The positions, in the order of the radio buttons.
    static constexpr int kAtTop = 0;
    static constexpr int kAtBottom = 1;

    CErrorsPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    BOOL IsPageModified() override;
    BOOL ApplyChanges(BOOL bApply) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnErrorsAsTextClicked();
    void OnPositionClicked();

private:
    void EnablePositions();

    CFlagCheckCtrl m_ctrlTrace;
    CFlagCheckCtrl m_ctrlAlert;
    int m_nErrorsAsText = 0;
    int m_nPosition = kAtBottom;
    int m_nErrorsAsTextBaseline = 0;
    int m_nPositionBaseline = kAtBottom;

    DECLARE_MESSAGE_MAP()
};
