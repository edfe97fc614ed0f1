/*
 * Runs the colour page of a table element: one image URL field and four colour fields, each told
 * its HTML attribute by the constructor, handed to the base in RegisterControls and tied to its
 * dialog window in DoDataExchange.
 */
#include "pages/TDColorPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/tables.h"

IMPLEMENT_DYNAMIC(CTDColorPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140AA1-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA1, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kImagesMode = 2;
} // namespace

// The colour controls share one class, so the attribute ID given here is what sets them apart; it
// must match the dialog ID bound to the same member in DoDataExchange.
CTDColorPropPage::CTDColorPropPage()
    : CHTMLTagPropertyPage(IDD_TD_COLOR_PROP_PAGE, 0), m_ctrlBackground(IDS_ATTR_BACKGROUND, kImagesMode),
      m_ctrlBgColor(IDS_ATTR_BGCOLOR), m_ctrlBorderColor(IDS_ATTR_BORDERCOLOR),
      m_ctrlBorderColorLight(IDS_ATTR_BORDERCOLORLIGHT), m_ctrlBorderColorDark(IDS_ATTR_BORDERCOLORDARK) {}

GUID CTDColorPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CTDColorPropPage::RegisterControls() {
    AddControl(&m_ctrlBgColor);
    AddControl(&m_ctrlBackground);
    AddControl(&m_ctrlBorderColor);
    AddControl(&m_ctrlBorderColorLight);
    AddControl(&m_ctrlBorderColorDark);
}

void CTDColorPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLES_BACKGROUND, m_ctrlBackground);
    DDX_Control(pDX, IDC_TABLES_BGCOLOR, m_ctrlBgColor);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLOR, m_ctrlBorderColor);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLORLIGHT, m_ctrlBorderColorLight);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLORDARK, m_ctrlBorderColorDark);
}
