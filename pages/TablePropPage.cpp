/*
 * Runs the table page. The constructor passes settings to the controls, except the frame and rules
 * combos and the ID field, which are default-constructed; RegisterControls then hands all of them
 * to the base, and DoDataExchange binds them to dialog windows. A new field needs its member, its
 * registration and its binding together.
 */
#include "pages/TablePropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/tables.h"

IMPLEMENT_DYNAMIC(CTablePropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A9F-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9F, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kImagesMode = 2;
} // namespace

// Cell padding and spacing share CNumberEditCtrl and differ only in the attribute ID; both pass 0
// where the list box page's SIZE passes kNoDefault. Width and height percentages refer to the
// window here, not to a table as on the Cell page.
CTablePropPage::CTablePropPage()
    : CHTMLTagPropertyPage(IDD_TABLE_PROP_PAGE, 0), m_ctrlAlign(CAlignComboCtrl::kAlign),
      m_ctrlWidth(CSizeEditCtrl::kPercentOfWindow, 0), m_ctrlHeight(CSizeEditCtrl::kPercentOfWindow, 0),
      m_ctrlCellPadding(IDS_ATTR_CELLPADDING, CNumberEditCtrl::kSpin, 0),
      m_ctrlCellSpacing(IDS_ATTR_CELLSPACING, CNumberEditCtrl::kSpin, 0), m_ctrlBorder(0),
      m_ctrlBorderColor(IDS_ATTR_BORDERCOLOR), m_ctrlBorderColorLight(IDS_ATTR_BORDERCOLORLIGHT),
      m_ctrlBorderColorDark(IDS_ATTR_BORDERCOLORDARK), m_ctrlBackground(IDS_ATTR_BACKGROUND, kImagesMode),
      m_ctrlBgColor(IDS_ATTR_BGCOLOR) {}

GUID CTablePropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CTablePropPage::GetCaptionID() {
    return IDS_CAPTION_TABLE;
}

void CTablePropPage::RegisterControls() {
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlBorder);
    AddControl(&m_ctrlCellSpacing);
    AddControl(&m_ctrlCellPadding);
    AddControl(&m_ctrlBgColor);
    AddControl(&m_ctrlBackground);
    AddControl(&m_ctrlFrame);
    AddControl(&m_ctrlRules);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlBorderColor);
    AddControl(&m_ctrlBorderColorLight);
    AddControl(&m_ctrlBorderColorDark);
}

void CTablePropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // Uses IDC_TABLES_ALIGN, not the IDC_TABLES_CELL_ALIGN that the row and cell pages bind.
    DDX_Control(pDX, IDC_TABLES_ALIGN, m_ctrlAlign);
    DDX_Control(pDX, IDC_TABLES_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_TABLES_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_TABLES_CELLPADDING, m_ctrlCellPadding);
    DDX_Control(pDX, IDC_TABLES_CELLSPACING, m_ctrlCellSpacing);
    DDX_Control(pDX, IDC_TABLES_BORDER, m_ctrlBorder);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLOR, m_ctrlBorderColor);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLORLIGHT, m_ctrlBorderColorLight);
    DDX_Control(pDX, IDC_TABLES_BORDERCOLORDARK, m_ctrlBorderColorDark);
    DDX_Control(pDX, IDC_TABLES_FRAME, m_ctrlFrame);
    DDX_Control(pDX, IDC_TABLES_RULES, m_ctrlRules);
    DDX_Control(pDX, IDC_TABLES_BACKGROUND, m_ctrlBackground);
    DDX_Control(pDX, IDC_TABLES_BGCOLOR, m_ctrlBgColor);
    DDX_Control(pDX, IDC_TABLES_ID, m_ctrlID);
}
