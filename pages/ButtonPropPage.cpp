/*
 * Adds the label, type and ID of an INPUT button to what the form control base page already
 * handles. Registration, data exchange and dialog start-up each run the base class first and then
 * this page's own part.
 */
#include "pages/ButtonPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CButtonPropPage, CHTMLFormControlPropertyPage)

namespace {
// {0D140A87-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A87, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CButtonPropPage::CButtonPropPage() : CHTMLFormControlPropertyPage(IDD_FORMS_BUTTON_PAGE, 0) {}

GUID CButtonPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CButtonPropPage::GetCaptionID() {
    return IDS_CAPTION_BUTTON;
}

UINT CButtonPropPage::GetDefaultNameID() {
    return IDS_PREFIX_BUTTON;
}

// The base class's controls are registered ahead of these three, so they come first in the
// registration order.
void CButtonPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlType);
    AddControl(&m_ctrlID);
}

void CButtonPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_TYPE, m_ctrlType);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
}

BOOL CButtonPropPage::OnInitDialog() {
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    // The design view's engine would draw a button without VALUE with its
    // type's default label, so a cleared label stays as VALUE="".
    IHTMLTagPropertySheet* sheet = GetSheet();
    // Outside the design view, or without a sheet, the label control keeps the setting it was
    // constructed with.
    if (sheet && sheet->FromPageView())
        m_ctrlValue.SetRemovesDefaultValue(FALSE);
    return result;
}
