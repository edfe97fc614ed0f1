/*
 * Declares a page that owns its controls by value and fills in the base page's hooks for help,
 * caption, registration and data exchange.
 */
#pragma once
// The Form page: the form's name and where and how it submits.

#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CFormPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CFormPropPage)

public:
    CFormPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The base page is given the addresses of these members, so they have to live as long as the
    // page.
    CTargetComboCtrl m_ctrlTarget;
    CNameEditCtrl m_ctrlName;
    CFormMethodComboCtrl m_ctrlMethod;
    CFormEnctypeComboCtrl m_ctrlEnctype;
    CURLEditCtrl m_ctrlAction;
};
