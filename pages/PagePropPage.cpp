/*
 * Adds a title and a character set to the body settings that its base class provides. Registration
 * and data exchange both combine the base class's part with these two controls.
 */
#include "pages/PagePropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPagePropPage, CBodySettingsPropPage)

namespace {
// {0D140A9A-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9A, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CPagePropPage::CPagePropPage() : CBodySettingsPropPage(IDD_PAGE_PROP_PAGE) {}

GUID CPagePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CPagePropPage::GetCaptionID() {
    return IDS_CAPTION_PAGE;
}

// The base class's controls come in through its two helpers, called here because this override
// does not call the base RegisterControls; leaving one out would drop its group.
void CPagePropPage::RegisterControls() {
    RegisterBodyControls();
    AddControl(&m_ctrlTitle);
    RegisterServerControls();
    AddControl(&m_ctrlCharset);
}

void CPagePropPage::DoDataExchange(CDataExchange* pDX) {
    CBodySettingsPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DOCUMENT_TITLE, m_ctrlTitle);
    DDX_Control(pDX, IDC_DOCUMENT_CHARSET, m_ctrlCharset);
}
