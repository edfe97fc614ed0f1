/*
 * Adds the BUTTON element's own controls to those of the form-control base page, whose
 * registration and data exchange run before this page's.
 */
#include "pages/IEButtonPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CIEButtonPropPage, CHTMLFormControlPropertyPage)

namespace {
// {B60304E8-8B91-11D1-9895-0060B01A9234}
constexpr GUID kHelpGUID = {0xB60304E8, 0x8B91, 0x11D1, {0x98, 0x95, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CIEButtonPropPage::CIEButtonPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_IEBUTTON_PAGE, 0), m_ctrlDisabled(IDS_ATTR_DISABLED, FALSE) {}

GUID CIEButtonPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CIEButtonPropPage::GetCaptionID() {
    return IDS_CAPTION_BUTTON;
}

void CIEButtonPropPage::RegisterControls() {
    // This page has no control of its own for the name and leaves that to the base class, so the
    // call must stay.
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlLabel);
    AddControl(&m_ctrlType);
    AddControl(&m_ctrlDisabled);
    AddControl(&m_ctrlID);
}

void CIEButtonPropPage::DoDataExchange(CDataExchange* pDX) {
    // The same holds here: without the base call, whatever the base class exchanges would be left
    // out.
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_LABEL, m_ctrlLabel);
    DDX_Control(pDX, IDC_FORMS_TYPE, m_ctrlType);
    DDX_Control(pDX, IDC_FORMS_DISABLED, m_ctrlDisabled);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
}
