/*
 * Runs the table row page: two alignment combos, a background colour and an ID field are built
 * with the page, registered with the base and bound to dialog windows.
 */
#include "pages/TRPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/tables.h"

IMPLEMENT_DYNAMIC(CTRPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140AA3-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA3, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CTRPropPage::CTRPropPage()
    : CHTMLTagPropertyPage(IDD_TR_PROP_PAGE, 0), m_ctrlAlign(CAlignComboCtrl::kAlign),
      m_ctrlVAlign(CAlignComboCtrl::kVAlign), m_ctrlBgColor(IDS_ATTR_BGCOLOR) {}

GUID CTRPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CTRPropPage::GetCaptionID() {
    return IDS_CAPTION_ROW;
}

void CTRPropPage::RegisterControls() {
    AddControl(&m_ctrlVAlign);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlBgColor);
    AddControl(&m_ctrlID);
}

void CTRPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // The Cell page binds this same ID in its own template, so renumbering it touches both
    // dialogs.
    DDX_Control(pDX, IDC_TABLES_CELL_ALIGN, m_ctrlAlign);
    DDX_Control(pDX, IDC_TABLES_VALIGN, m_ctrlVAlign);
    DDX_Control(pDX, IDC_TABLES_BGCOLOR, m_ctrlBgColor);
    DDX_Control(pDX, IDC_TABLES_ID, m_ctrlID);
}
