#include "pages/VideoPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/images.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CVideoPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A92-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A92, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kVideosMode = 4;
} // namespace

CVideoPropPage::CVideoPropPage()
    : CHTMLTagPropertyPage(IDD_VIDEO_PROP_PAGE, 0), m_ctrlLoop(IDS_ATTR_LOOP),
      m_ctrlStart(IDS_ATTR_START, FALSE), m_ctrlDynSrc(IDS_ATTR_DYNSRC, kVideosMode),
      m_ctrlControls(IDS_ATTR_CONTROLS, FALSE) {}

GUID CVideoPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CVideoPropPage::RegisterControls() {
    AddControl(&m_ctrlStart);
    AddControl(&m_ctrlDynSrc);
    AddControl(&m_ctrlControls);
    AddControl(&m_ctrlLoop);
}

void CVideoPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGES_LOOP, m_ctrlLoop);
    DDX_Control(pDX, IDC_IMAGES_START, m_ctrlStart);
    DDX_Control(pDX, IDC_IMAGES_DYNSRC, m_ctrlDynSrc);
    DDX_Control(pDX, IDC_IMAGES_CONTROLS, m_ctrlControls);
}

BOOL CVideoPropPage::OnInitDialog() {
    // FILEOPEN is the browser's own start: it stands for an absent START. The
    // entry is a string of the module, which is current only once the dialog is built.
    m_ctrlStart.SetDefaultEntryID(IDS_VAL_FILEOPEN);
    return CHTMLTagPropertyPage::OnInitDialog();
}
