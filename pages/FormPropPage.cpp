/*
 * Connects the five controls of a form's attributes to the dialog, with the base page driving them
 * once they are registered and attached.
 */
#include "pages/FormPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CFormPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A8A-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A8A, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kDocumentsMode = 1;
} // namespace

// Only the ACTION control is set up here, with its attribute and kDocumentsMode; the other four
// controls are default-constructed.
CFormPropPage::CFormPropPage()
    : CHTMLTagPropertyPage(IDD_FORMS_FORM_PAGE, 0), m_ctrlAction(IDS_ATTR_ACTION, kDocumentsMode) {}

GUID CFormPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CFormPropPage::GetCaptionID() {
    return IDS_CAPTION_FORM;
}

void CFormPropPage::RegisterControls() {
    // A control added to the page needs a line here and another in DoDataExchange; one without the
    // other leaves it half connected.
    AddControl(&m_ctrlTarget);
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlMethod);
    AddControl(&m_ctrlEnctype);
    AddControl(&m_ctrlAction);
}

void CFormPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_TARGET, m_ctrlTarget);
    DDX_Control(pDX, IDC_FORMS_FORM_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_FORMS_METHOD, m_ctrlMethod);
    DDX_Control(pDX, IDC_FORMS_ENCTYPE, m_ctrlEnctype);
    DDX_Control(pDX, IDC_FORMS_ACTION, m_ctrlAction);
}
