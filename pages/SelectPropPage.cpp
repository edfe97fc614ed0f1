/*
 * Extends the form control page with a list's SIZE and MULTIPLE fields, while the inherited part
 * supplies the rest. The base versions of RegisterControls and DoDataExchange run before the
 * additions.
 */
#include "pages/SelectPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CSelectPropPage, CHTMLFormControlPropertyPage)

namespace {
// {0D140A9E-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9E, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

// SIZE gets kNoDefault rather than a number such as 0, so no real size is declared to be the
// default.
CSelectPropPage::CSelectPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_SELECT_PAGE, 0),
      m_ctrlSize(IDS_ATTR_SIZE, CNumberEditCtrl::kSpin, CNumberEditCtrl::kNoDefault),
      m_ctrlMultiple(IDS_ATTR_MULTIPLE, FALSE) {}

GUID CSelectPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CSelectPropPage::GetCaptionID() {
    return IDS_CAPTION_LIST_BOX;
}

UINT CSelectPropPage::GetDefaultNameID() {
    return IDS_PREFIX_SELECT;
}

void CSelectPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlSize);
    AddControl(&m_ctrlMultiple);
}

void CSelectPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_FORMS_MULTIPLE, m_ctrlMultiple);
}
