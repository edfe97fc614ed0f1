/*
 * Edits the attributes of an AREA tag by joining seven controls to the base page, with no checks
 * of its own. RegisterControls hands each control to the base, and DoDataExchange attaches it to
 * its window in the dialog. A new attribute therefore needs a member, an entry in both methods and
 * a field in the dialog template; the order of the entries differs between the two.
 */
#include "pages/AreaPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/images.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAreaPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A83-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A83, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CAreaPropPage::CAreaPropPage()
    : CHTMLTagPropertyPage(IDD_AREA_PROP_PAGE, 0), m_ctrlNoHref(IDS_ATTR_NOHREF, FALSE) {}

GUID CAreaPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CAreaPropPage::GetCaptionID() {
    return IDS_CAPTION_AREA;
}

void CAreaPropPage::RegisterControls() {
    AddControl(&m_ctrlTarget);
    AddControl(&m_ctrlShape);
    AddControl(&m_ctrlNoHref);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlHref);
    AddControl(&m_ctrlCoords);
    AddControl(&m_ctrlAlt);
}

void CAreaPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGES_TARGET, m_ctrlTarget);
    DDX_Control(pDX, IDC_IMAGES_SHAPE, m_ctrlShape);
    DDX_Control(pDX, IDC_IMAGES_NOHREF, m_ctrlNoHref);
    DDX_Control(pDX, IDC_IMAGES_ID, m_ctrlID);
    DDX_Control(pDX, IDC_IMAGES_HREF, m_ctrlHref);
    DDX_Control(pDX, IDC_IMAGES_COORDS, m_ctrlCoords);
    DDX_Control(pDX, IDC_IMAGES_ALT, m_ctrlAlt);
}
