/*
 * Runs the table cell page. The constructor fixes how the shared control classes behave here,
 * RegisterControls hands the base the member controls, and DoDataExchange ties each one to its
 * dialog window. No attribute is read or written directly, as that is left to the controls and the
 * base class.
 */
#include "pages/TDPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/tables.h"

IMPLEMENT_DYNAMIC(CTDPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140AA0-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA0, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

// Percentages are set to be of the table, where the Table page uses the window. kInverted makes
// the wrap box the opposite of NOWRAP, and kAlign and kVAlign split one combo class into two
// fields.
CTDPropPage::CTDPropPage()
    : CHTMLTagPropertyPage(IDD_TD_PROP_PAGE, 0), m_ctrlHeaderCell(CHeaderCellCheckCtrl::kTHWhenChecked),
      m_ctrlWidth(CSizeEditCtrl::kPercentOfTable, 0), m_ctrlHeight(CSizeEditCtrl::kPercentOfTable, 0),
      m_ctrlNoWrap(IDS_ATTR_NOWRAP, CFlagCheckCtrl::kInverted), m_ctrlAlign(CAlignComboCtrl::kAlign),
      m_ctrlVAlign(CAlignComboCtrl::kVAlign) {}

GUID CTDPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CTDPropPage::GetCaptionID() {
    return IDS_CAPTION_CELL;
}

void CTDPropPage::RegisterControls() {
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlVAlign);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlRowSpan);
    AddControl(&m_ctrlColSpan);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlNoWrap);
    AddControl(&m_ctrlHeaderCell);
}

void CTDPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLES_HEADER_CELL, m_ctrlHeaderCell);
    DDX_Control(pDX, IDC_TABLES_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_TABLES_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_TABLES_NOWRAP, m_ctrlNoWrap);
    DDX_Control(pDX, IDC_TABLES_COLSPAN, m_ctrlColSpan);
    DDX_Control(pDX, IDC_TABLES_ROWSPAN, m_ctrlRowSpan);
    DDX_Control(pDX, IDC_TABLES_CELL_ALIGN, m_ctrlAlign);
    DDX_Control(pDX, IDC_TABLES_VALIGN, m_ctrlVAlign);
    DDX_Control(pDX, IDC_TABLES_ID, m_ctrlID);
}
