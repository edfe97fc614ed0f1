/*
 * Connects the FRAMESPACING and frame border controls to the frameset dialog, leaving loading and
 * saving to the base page and the controls themselves.
 */
#include "pages/FramesetPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/frames.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CFramesetPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A8C-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A8C, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CFramesetPropPage::CFramesetPropPage()
    : CHTMLTagPropertyPage(IDD_FRAMESET_PROP_PAGE, 0), m_ctrlFrameSpacing(IDS_ATTR_FRAMESPACING, 1, 0),
      m_ctrlFrameBorder(1, 1) {}

GUID CFramesetPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CFramesetPropPage::GetCaptionID() {
    return IDS_CAPTION_FRAMESET;
}

// The frameset's COLS and ROWS have no control here; they are edited from the page of a frame
// inside it.
void CFramesetPropPage::RegisterControls() {
    AddControl(&m_ctrlFrameSpacing);
    AddControl(&m_ctrlFrameBorder);
}

void CFramesetPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // The ids must exist in IDD_FRAMESET_PROP_PAGE, the template named in the constructor.
    DDX_Control(pDX, IDC_FRAMES_FRAMESPACING, m_ctrlFrameSpacing);
    DDX_Control(pDX, IDC_FRAMES_FRAMEBORDER, m_ctrlFrameBorder);
}
