/*
 * Connects five layout controls to a marquee's dialog: DoDataExchange attaches each to its window,
 * and RegisterControls hands the same five to the base page.
 */
#include "pages/MarqueeLayoutPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/lists.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMarqueeLayoutPropPage, CHTMLTagPropertyPage)

namespace {
// {FA8046E4-9104-11D1-989A-0060B01A9234}
constexpr GUID kHelpGUID = {0xFA8046E4, 0x9104, 0x11D1, {0x98, 0x9A, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CMarqueeLayoutPropPage::CMarqueeLayoutPropPage()
    : CHTMLTagPropertyPage(IDD_MARQUEE_LAYOUT_PROP_PAGE, 0), m_ctrlWidth(TRUE, 0), m_ctrlVSpace(0),
      m_ctrlHSpace(0), m_ctrlHeight(TRUE, 0), m_ctrlBgColor(IDS_ATTR_BGCOLOR) {}

GUID CMarqueeLayoutPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// A control added to the page needs a line here and one in DoDataExchange: the first makes it
// known to the page, the second gives it a window.
void CMarqueeLayoutPropPage::RegisterControls() {
    AddControl(&m_ctrlVSpace);
    AddControl(&m_ctrlHSpace);
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlBgColor);
}

void CMarqueeLayoutPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTS_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_LISTS_VSPACE, m_ctrlVSpace);
    DDX_Control(pDX, IDC_LISTS_HSPACE, m_ctrlHSpace);
    DDX_Control(pDX, IDC_LISTS_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_LISTS_BGCOLOR, m_ctrlBgColor);
}
