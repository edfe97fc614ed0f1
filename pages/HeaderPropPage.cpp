/*
 * Connects the text, level and alignment controls to the header dialog, so that the base page can
 * work with them as one set.
 */
#include "pages/HeaderPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CHeaderPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A8D-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A8D, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CHeaderPropPage::CHeaderPropPage() : CHTMLTagPropertyPage(IDD_HEADER_PROP_PAGE, 0), m_ctrlAlign(0) {}

GUID CHeaderPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CHeaderPropPage::GetCaptionID() {
    return IDS_CAPTION_HEADER;
}

// The level differs from the other two: it stands for the element's tag name, not an attribute, so
// changing it turns one tag, such as H2, into another.
void CHeaderPropPage::RegisterControls() {
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlLevel);
    AddControl(&m_ctrlText);
}

void CHeaderPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_INNER_TEXT, m_ctrlText);
    DDX_Control(pDX, IDC_DOCUMENT_HEADER_LEVEL, m_ctrlLevel);
    DDX_Control(pDX, IDC_DOCUMENT_ALIGN, m_ctrlAlign);
}
