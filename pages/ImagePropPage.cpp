/*
 * Connects an image's source, low-resolution source, ID, image map and alternative text to the
 * dialog through controls registered with the base page.
 */
#include "pages/ImagePropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/images.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CImagePropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A92-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A92, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kImagesMode = 2;
} // namespace

// SRC and LOWSRC share the same control class and mode and differ in their attribute ids. SRC
// alone is marked as requiring a value, so an empty LOWSRC raises no question.
CImagePropPage::CImagePropPage()
    : CHTMLTagPropertyPage(IDD_IMAGE_PROP_PAGE, 0), m_ctrlSrc(IDS_ATTR_SRC, kImagesMode),
      m_ctrlLowSrc(IDS_ATTR_LOWSRC, kImagesMode), m_ctrlIsMap(IDS_ATTR_ISMAP, FALSE) {
    // An image without a source is worth a question before it is written.
    m_ctrlSrc.SetRequiresValue(TRUE);
}

GUID CImagePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CImagePropPage::GetCaptionID() {
    return IDS_CAPTION_IMAGE;
}

// USEMAP and ISMAP are separate controls because HTML treats them separately: one names a map in
// the page, the other is a bare flag for a server-side map.
void CImagePropPage::RegisterControls() {
    AddControl(&m_ctrlSrc);
    AddControl(&m_ctrlLowSrc);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlUseMap);
    AddControl(&m_ctrlIsMap);
    AddControl(&m_ctrlAlt);
}

void CImagePropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGES_USEMAP, m_ctrlUseMap);
    DDX_Control(pDX, IDC_IMAGES_SRC, m_ctrlSrc);
    DDX_Control(pDX, IDC_IMAGES_LOWSRC, m_ctrlLowSrc);
    DDX_Control(pDX, IDC_IMAGES_ISMAP, m_ctrlIsMap);
    DDX_Control(pDX, IDC_IMAGES_ID, m_ctrlID);
    DDX_Control(pDX, IDC_IMAGES_ALT, m_ctrlAlt);
}
