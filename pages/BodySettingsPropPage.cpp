/*
 * Holds the controls for a page's body attributes and server settings, and attaches them to
 * whichever dialog template the derived class passes in. The constructor ties controls to their
 * attributes, the two Register methods hand them to the framework in groups, and DoDataExchange
 * connects them to their windows.
 */
#include "pages/BodySettingsPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBodySettingsPropPage, CHTMLTagPropertyPage)

namespace {
constexpr int kImagesMode = 2;
constexpr int kScrollImageChecked = 1;
} // namespace

CBodySettingsPropPage::CBodySettingsPropPage(UINT nIDTemplate)
    : CHTMLTagPropertyPage(nIDTemplate, 0), m_ctrlLink(IDS_ATTR_LINK), m_ctrlALink(IDS_ATTR_ALINK),
      m_ctrlText(IDS_ATTR_TEXT), m_ctrlVLink(IDS_ATTR_VLINK),
      m_ctrlTopMargin(IDS_ATTR_TOPMARGIN, 1, CNumberEditCtrl::kNoDefault),
      m_ctrlLeftMargin(IDS_ATTR_LEFTMARGIN, 1, CNumberEditCtrl::kNoDefault),
      m_ctrlBackground(IDS_ATTR_BACKGROUND, kImagesMode), m_ctrlBgProperties(kScrollImageChecked),
      m_ctrlBgColor(IDS_ATTR_BGCOLOR) {}

// The order of these calls is the registration order, which differs from both the member order and
// the exchange order below.
void CBodySettingsPropPage::RegisterBodyControls() {
    AddControl(&m_ctrlText);
    AddControl(&m_ctrlBgColor);
    AddControl(&m_ctrlLink);
    AddControl(&m_ctrlVLink);
    AddControl(&m_ctrlALink);
    AddControl(&m_ctrlLeftMargin);
    AddControl(&m_ctrlTopMargin);
    AddControl(&m_ctrlBackground);
    AddControl(&m_ctrlBgProperties);
}

void CBodySettingsPropPage::RegisterServerControls() {
    AddControl(&m_ctrlEventModel);
    AddControl(&m_ctrlServerLanguage);
}

// Every control is attached here, whether or not a derived page registered it, so each template
// must contain all of these IDs, including the two server ones.
void CBodySettingsPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_LINK, m_ctrlLink);
    DDX_Control(pDX, IDC_DOCUMENT_ALINK, m_ctrlALink);
    DDX_Control(pDX, IDC_DOCUMENT_TEXT, m_ctrlText);
    DDX_Control(pDX, IDC_DOCUMENT_VLINK, m_ctrlVLink);
    DDX_Control(pDX, IDC_DOCUMENT_TOPMARGIN, m_ctrlTopMargin);
    DDX_Control(pDX, IDC_DOCUMENT_LEFTMARGIN, m_ctrlLeftMargin);
    DDX_Control(pDX, IDC_DOCUMENT_BACKGROUND, m_ctrlBackground);
    DDX_Control(pDX, IDC_DOCUMENT_BGPROPERTIES, m_ctrlBgProperties);
    DDX_Control(pDX, IDC_DOCUMENT_BGCOLOR, m_ctrlBgColor);
    DDX_Control(pDX, IDC_DOCUMENT_EVENT_MODEL, m_ctrlEventModel);
    DDX_Control(pDX, IDC_DOCUMENT_SERVER_LANGUAGE, m_ctrlServerLanguage);
}

BOOL CBodySettingsPropPage::OnInitDialog() {
    // The base class's result is dropped; returning TRUE lets the dialog manager set the initial
    // focus.
    CHTMLTagPropertyPage::OnInitDialog();
    return TRUE;
}
