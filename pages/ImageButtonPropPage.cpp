/*
 * Extends the form-control base page with picture, ID and alignment controls for an image input,
 * and supplies the string id for its default name. After the base has set up the dialog, the page
 * sets its own caption if there is no page tree item.
 */
#include "pages/ImageButtonPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CImageButtonPropPage, CHTMLFormControlPropertyPage)

namespace {
// {0D140A93-4EE9-11D1-984B-0060B01A9234}, shared with the Input page.
constexpr GUID kHelpGUID = {0x0D140A93, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kImagesMode = 2;
constexpr int kImageAlignKind = 6;
} // namespace

CImageButtonPropPage::CImageButtonPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_IMAGEBUTTON_PAGE, 0), m_ctrlSrc(IDS_ATTR_SRC, kImagesMode),
      m_ctrlAlign(kImageAlignKind) {}

GUID CImageButtonPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CImageButtonPropPage::GetCaptionID() {
    return IDS_CAPTION_IMAGE_CONTROL;
}

// Returns the INPUT prefix, as the element is an INPUT despite having a page of its own.
UINT CImageButtonPropPage::GetDefaultNameID() {
    return IDS_PREFIX_INPUT;
}

void CImageButtonPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlSrc);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlAlign);
}

void CImageButtonPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_SRC, m_ctrlSrc);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_ALIGN, m_ctrlAlign);
}

BOOL CImageButtonPropPage::OnInitDialog() {
    // The base result is returned unchanged because it tells Windows whether to set the default
    // keyboard focus. The caption is set after this call, once the dialog is initialised.
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    // An element of the browser engine alone: the tab shows this page's caption.
    if (!GetIQXHtmlItem())
        SetPageCaption(GetPageCaption());
    return result;
}
