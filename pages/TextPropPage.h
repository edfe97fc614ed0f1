#pragma once
// The Text Control page: a single-line text, password or hidden field. The
// Password and Hidden boxes both edit TYPE and exclude each other.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "server/HTMLFormControlPropertyPage.h"

// A TYPE box of the pair. Unchecked it stands for the default type, but while
// its partner is checked the partner's type is the one TYPE must end with, so
// an unchecked box then writes nothing, whichever of the two is written last.
template <class Box> class CTextTypeBox : public Box {
public:
    void SetPartner(CButton* pPartner) { m_pPartner = pPartner; }
    void SaveToTag() override {
        if (this->GetCheck() != BST_CHECKED && m_pPartner && m_pPartner->GetCheck() == BST_CHECKED)
            return;
        Box::SaveToTag();
    }

private:
    CButton* m_pPartner = nullptr;
};

class CTextPropPage : public CHTMLFormControlPropertyPage {
    DECLARE_DYNAMIC(CTextPropPage)

public:
    CTextPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    UINT GetDefaultNameID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPasswordClicked();
    void OnHiddenClicked();

private:
    CValueEditCtrl m_ctrlValue;
    CNumberEditCtrl m_ctrlSize;
    CNumberEditCtrl m_ctrlMaxLength;
    CIDEditCtrl m_ctrlID;
    CTextTypeBox<CPasswordTypeCheckCtrl> m_ctrlPassword;
    CTextTypeBox<CHiddenTypeCheckCtrl> m_ctrlHidden;

    DECLARE_MESSAGE_MAP()
};
