/*
 * Edits the HREF and TARGET of a BASE tag. RegisterControls hands both controls to the base page
 * and DoDataExchange attaches them to their dialog windows, so a further field needs an entry in
 * each; the class adds no logic of its own to loading or saving.
 */
#include "pages/BasePropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBasePropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A84-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A84, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kDocumentsMode = 1;
} // namespace

CBasePropPage::CBasePropPage()
    : CHTMLTagPropertyPage(IDD_BASE_PROP_PAGE, 0), m_ctrlHref(IDS_ATTR_HREF, kDocumentsMode) {}

GUID CBasePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CBasePropPage::GetCaptionID() {
    return IDS_CAPTION_BASE;
}

void CBasePropPage::RegisterControls() {
    AddControl(&m_ctrlHref);
    AddControl(&m_ctrlTarget);
}

void CBasePropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_HREF, m_ctrlHref);
    DDX_Control(pDX, IDC_DOCUMENT_TARGET, m_ctrlTarget);
}
