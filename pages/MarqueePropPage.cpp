/*
 * Connects seven controls to a marquee's dialog, and gives the two scrolling numbers the values a
 * browser would use. DoDataExchange attaches each control to its window; RegisterControls hands
 * the same seven to the base page.
 */
#include "pages/MarqueePropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/lists.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMarqueePropPage, CHTMLTagPropertyPage)

namespace {
// {B60304EB-8B91-11D1-9895-0060B01A9234}
constexpr GUID kHelpGUID = {0xB60304EB, 0x8B91, 0x11D1, {0x98, 0x95, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
// What a browser does for an absent attribute: redraw every 85 ms, move 6
// pixels each time (and loop for ever: CLoopEditCtrl's default).
constexpr int kBrowserScrollDelay = 85;
constexpr int kBrowserScrollAmount = 6;
} // namespace

// The delay and the amount share one general number control, so each is told its attribute and its
// browser value here; the loop control is a class of its own and needs neither.
CMarqueePropPage::CMarqueePropPage()
    : CHTMLTagPropertyPage(IDD_MARQUEE_PROP_PAGE, 0),
      m_ctrlScrollDelay(IDS_ATTR_SCROLLDELAY, 1, kBrowserScrollDelay),
      m_ctrlScrollAmount(IDS_ATTR_SCROLLAMOUNT, 1, kBrowserScrollAmount) {}

GUID CMarqueePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CMarqueePropPage::GetCaptionID() {
    return IDS_CAPTION_SCROLLING_MARQUEE;
}

void CMarqueePropPage::RegisterControls() {
    AddControl(&m_ctrlScrollDelay);
    AddControl(&m_ctrlScrollAmount);
    AddControl(&m_ctrlLoop);
    AddControl(&m_ctrlBehavior);
    AddControl(&m_ctrlDirection);
    AddControl(&m_ctrlText);
    AddControl(&m_ctrlID);
}

// Runs again on later exchanges, when the controls already have their windows and DDX_Control
// changes nothing.
void CMarqueePropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTS_INNER_TEXT, m_ctrlText);
    DDX_Control(pDX, IDC_LISTS_SCROLLDELAY, m_ctrlScrollDelay);
    DDX_Control(pDX, IDC_LISTS_SCROLLAMOUNT, m_ctrlScrollAmount);
    DDX_Control(pDX, IDC_LISTS_LOOP, m_ctrlLoop);
    DDX_Control(pDX, IDC_LISTS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_LISTS_DIRECTION, m_ctrlDirection);
    DDX_Control(pDX, IDC_LISTS_BEHAVIOR, m_ctrlBehavior);
}
