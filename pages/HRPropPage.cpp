/*
 * Sets up the six controls of a horizontal rule, registers them with the base page and attaches
 * them to the rule's dialog items.
 */
#include "pages/HRPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CHRPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A8E-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A8E, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CHRPropPage::CHRPropPage()
    : CHTMLTagPropertyPage(IDD_HR_PROP_PAGE, 0), m_ctrlSize(IDS_ATTR_SIZE, 1, 0),
      m_ctrlNoShade(IDS_ATTR_NOSHADE, TRUE), m_ctrlColor(IDS_ATTR_COLOR), m_ctrlAlign(0) {
    // This replaces the control's default size with none, so that a SIZE the rule gives is not
    // left out as a default.
    m_ctrlSize.SetDefaultNumber(CNumberEditCtrl::kNoDefault);
}

GUID CHRPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CHRPropPage::GetCaptionID() {
    return IDS_CAPTION_HORIZONTAL_RULE;
}

void CHRPropPage::RegisterControls() {
    // Registration and data exchange must cover the same six members. Registering passes a
    // pointer, while the exchange attaches the window, so neither stands in for the other.
    AddControl(&m_ctrlSize);
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlNoShade);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlColor);
    AddControl(&m_ctrlAlign);
}

void CHRPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_RULE_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_DOCUMENT_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_DOCUMENT_NOSHADE, m_ctrlNoShade);
    DDX_Control(pDX, IDC_DOCUMENT_ID, m_ctrlID);
    DDX_Control(pDX, IDC_DOCUMENT_COLOR, m_ctrlColor);
    DDX_Control(pDX, IDC_DOCUMENT_ALIGN, m_ctrlAlign);
}
