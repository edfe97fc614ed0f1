/*
 * Connects three controls to the dialog of one option: DoDataExchange attaches them to their
 * windows, and RegisterControls hands them to the base page.
 */
#include "pages/OptionPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(COptionPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A99-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A99, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

// Only the check box is told its attribute here, since a flag control serves any attribute; the
// value and text controls are constructed without arguments.
COptionPropPage::COptionPropPage()
    : CHTMLTagPropertyPage(IDD_FORMS_OPTION_PAGE, 0), m_ctrlSelected(IDS_ATTR_SELECTED, FALSE) {}

GUID COptionPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT COptionPropPage::GetCaptionID() {
    return IDS_CAPTION_OPTION;
}

void COptionPropPage::RegisterControls() {
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlSelected);
    AddControl(&m_ctrlText);
}

void COptionPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_SELECTED, m_ctrlSelected);
    DDX_Control(pDX, IDC_FORMS_TEXT, m_ctrlText);
}
