/*
 * Edits the face, size and colour of a BASEFONT tag. RegisterControls hands the three controls to
 * the base page and DoDataExchange attaches them to their windows; the one special rule is the
 * default size set in the constructor.
 */
#include "pages/BasefontPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBasefontPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A85-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A85, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
// A browser's base font is size 3: a BASEFONT of size 3 says nothing.
constexpr int kBrowserBaseSize = 3;
} // namespace

CBasefontPropPage::CBasefontPropPage()
    : CHTMLTagPropertyPage(IDD_BASEFONT_PROP_PAGE, 0), m_ctrlFace(IDS_ATTR_FACE),
      m_ctrlSize(IDS_ATTR_SIZE, 1, 0), m_ctrlColor(IDS_ATTR_COLOR) {
    // The default is set during construction, so it is in place before the control gets its window
    // and the tag's value.
    m_ctrlSize.SetDefaultNumber(kBrowserBaseSize);
}

GUID CBasefontPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CBasefontPropPage::GetCaptionID() {
    return IDS_CAPTION_BASE_FONT;
}

void CBasefontPropPage::RegisterControls() {
    AddControl(&m_ctrlColor);
    AddControl(&m_ctrlFace);
    AddControl(&m_ctrlSize);
}

void CBasefontPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_FACE, m_ctrlFace);
    DDX_Control(pDX, IDC_DOCUMENT_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_DOCUMENT_COLOR, m_ctrlColor);
}
