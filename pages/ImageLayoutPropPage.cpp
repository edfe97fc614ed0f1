/*
 * Connects the image's size, spacing, border and alignment controls to the layout dialog, apart
 * from the source and text on the Image page.
 */
#include "pages/ImageLayoutPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/images.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CImageLayoutPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A91-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A91, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kTextAlignKind = 2;
} // namespace

// Width and height are given kNoDefault, since no fixed number can stand for an image's natural
// size; spacing and border are given 0 instead.
CImageLayoutPropPage::CImageLayoutPropPage()
    : CHTMLTagPropertyPage(IDD_IMAGE_LAYOUT_PROP_PAGE, 0), m_ctrlWidth(TRUE, CNumberEditCtrl::kNoDefault),
      m_ctrlVSpace(0), m_ctrlHSpace(0), m_ctrlHeight(TRUE, CNumberEditCtrl::kNoDefault), m_ctrlBorder(0),
      m_ctrlAlign(kTextAlignKind) {}

GUID CImageLayoutPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// There is no caption override here, unlike on the Image page, so the base class's GetCaptionID
// applies.
void CImageLayoutPropPage::RegisterControls() {
    AddControl(&m_ctrlVSpace);
    AddControl(&m_ctrlHSpace);
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlBorder);
    AddControl(&m_ctrlAlign);
}

void CImageLayoutPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // These ids come from res/images.h and must be present in IDD_IMAGE_LAYOUT_PROP_PAGE.
    DDX_Control(pDX, IDC_IMAGES_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_IMAGES_VSPACE, m_ctrlVSpace);
    DDX_Control(pDX, IDC_IMAGES_HSPACE, m_ctrlHSpace);
    DDX_Control(pDX, IDC_IMAGES_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_IMAGES_BORDER, m_ctrlBorder);
    DDX_Control(pDX, IDC_IMAGES_ALIGN, m_ctrlAlign);
}
