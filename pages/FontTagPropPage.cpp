/*
 * Ties three member controls to the FONT dialog: the constructor gives them their attribute string
 * ids, RegisterControls hands their addresses to the base page, and DoDataExchange attaches them
 * to their dialog items.
 */
#include "pages/FontTagPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CFontTagPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A89-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A89, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CFontTagPropPage::CFontTagPropPage()
    : CHTMLTagPropertyPage(IDD_FONT_PROP_PAGE, 0), m_ctrlFace(IDS_ATTR_FACE), m_ctrlSize(IDS_ATTR_SIZE),
      m_ctrlColor(IDS_ATTR_COLOR) {
    // Every size a FONT gives is a change: none is left out as a default.
    m_ctrlSize.SetDefaultNumber(CNumberEditCtrl::kNoDefault);
}

GUID CFontTagPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CFontTagPropPage::GetCaptionID() {
    return IDS_CAPTION_FONT;
}

void CFontTagPropPage::RegisterControls() {
    // The base receives pointers to members, so the controls must stay members of the page and not
    // become locals.
    AddControl(&m_ctrlColor);
    AddControl(&m_ctrlFace);
    AddControl(&m_ctrlSize);
}

void CFontTagPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // DDX_Control needs the id to exist in the IDD_FONT_PROP_PAGE template.
    DDX_Control(pDX, IDC_DOCUMENT_FACE, m_ctrlFace);
    DDX_Control(pDX, IDC_DOCUMENT_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_DOCUMENT_COLOR, m_ctrlColor);
}
