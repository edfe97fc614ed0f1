/*
 * Connects a DIV's alignment combo and ID edit to their dialog windows and registers them with the
 * framework; the page adds no loading or saving of its own.
 */
#include "pages/DivPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CDivPropPage, CHTMLTagPropertyPage)

namespace {
// {B60304EA-8B91-11D1-9895-0060B01A9234}
constexpr GUID kHelpGUID = {0xB60304EA, 0x8B91, 0x11D1, {0x98, 0x95, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CDivPropPage::CDivPropPage() : CHTMLTagPropertyPage(IDD_DIV_PROP_PAGE, 0), m_ctrlAlign(0) {}

GUID CDivPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CDivPropPage::GetCaptionID() {
    return IDS_CAPTION_DOCUMENT_SECTION;
}

void CDivPropPage::RegisterControls() {
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlID);
}

// Both IDs must exist in the page's template, or attaching the members fails on the first
// exchange.
void CDivPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_ALIGN, m_ctrlAlign);
    DDX_Control(pDX, IDC_DOCUMENT_ID, m_ctrlID);
}
