/*
 * Connects an alignment control and an ID field to a paragraph's dialog: DoDataExchange attaches
 * them to their windows, and RegisterControls hands them to the base page.
 */
#include "pages/ParagraphPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CParagraphPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A9B-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9B, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CParagraphPropPage::CParagraphPropPage() : CHTMLTagPropertyPage(IDD_PARAGRAPH_PROP_PAGE, 0), m_ctrlAlign(0) {}

GUID CParagraphPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CParagraphPropPage::GetCaptionID() {
    return IDS_CAPTION_PARAGRAPH;
}

void CParagraphPropPage::RegisterControls() {
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlID);
}

// The base exchange runs first; each DDX_Control then pairs a member with the dialog item of that
// id, which must exist in the page's dialog template.
void CParagraphPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_ALIGN, m_ctrlAlign);
    DDX_Control(pDX, IDC_DOCUMENT_ID, m_ctrlID);
}
