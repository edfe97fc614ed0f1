#pragma once
// The Inline Styles page: the element's style class, its inline style, or neither, with the CSS text of
// the choice shown read-only below it.

#include "controls/StyleClassComboCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Edit.h"

class CInlineStylesPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CInlineStylesPropPage)

public:
    CInlineStylesPropPage();

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CString GetPageCaption() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnStyleTypeChanged();
    DECLARE_MESSAGE_MAP()

private:
    [[nodiscard]] CString PreviewText() const;

    CButton m_btnEdit;
    CEdit m_editPreview;
    CStyleClassComboCtrl m_ctrlStyle;
    int m_nStyleType = CStyleClassComboCtrl::kNoneMode;
};
