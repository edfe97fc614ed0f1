/*
 * Edits the single name field of an image map: the dialog's field is attached to m_ctrlName, which
 * is registered with the base page.
 */
#include "pages/MapPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/images.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMapPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A97-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A97, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CMapPropPage::CMapPropPage() : CHTMLTagPropertyPage(IDD_MAP_PROP_PAGE, 0) {}

GUID CMapPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CMapPropPage::GetCaptionID() {
    return IDS_CAPTION_MAP;
}

void CMapPropPage::RegisterControls() {
    AddControl(&m_ctrlName);
}

void CMapPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // Attaches the field on the first exchange; later exchanges find the member already attached
    // and leave it.
    DDX_Control(pDX, IDC_IMAGES_MAP_NAME, m_ctrlName);
}
