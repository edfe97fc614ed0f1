/*
 * Connects three attribute controls to a META element's dialog: DoDataExchange attaches them to
 * their windows, and RegisterControls hands them to the base page.
 */
#include "pages/MetaPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMetaPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A98-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A98, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

// These are general attribute controls, so the string id passed here is what ties each to
// HTTP-EQUIV, NAME or CONTENT; the last two differ in nothing else.
CMetaPropPage::CMetaPropPage()
    : CHTMLTagPropertyPage(IDD_META_PROP_PAGE, 0), m_ctrlHttpEquiv(IDS_ATTR_HTTP_EQUIV, TRUE),
      m_ctrlName(IDS_ATTR_NAME), m_ctrlContent(IDS_ATTR_CONTENT) {}

GUID CMetaPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CMetaPropPage::GetCaptionID() {
    return IDS_CAPTION_META;
}

void CMetaPropPage::RegisterControls() {
    AddControl(&m_ctrlHttpEquiv);
    AddControl(&m_ctrlContent);
    AddControl(&m_ctrlName);
}

void CMetaPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_HTTP_EQUIV, m_ctrlHttpEquiv);
    DDX_Control(pDX, IDC_DOCUMENT_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_DOCUMENT_CONTENT, m_ctrlContent);
}
