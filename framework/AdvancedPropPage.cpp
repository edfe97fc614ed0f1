/*
 * Places one attribute grid on a property page: RegisterControls adds it to the page's controls,
 * and DoDataExchange ties it to its list window.
 */
#include "framework/AdvancedPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/framework.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAdvancedPropPage, CGridPropPage)

namespace {
// {0D140A80-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A80, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CAdvancedPropPage::CAdvancedPropPage()
    : CGridPropPage(IDD_ADVANCED_PROP_PAGE, IDS_CAPTION_ADVANCED), m_grid(this) {}

GUID CAdvancedPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CAdvancedPropPage::RegisterControls() {
    AddControl(&m_grid);
}

UINT CAdvancedPropPage::GetCaptionID() {
    return IDS_CAPTION_ADVANCED;
}

void CAdvancedPropPage::DoDataExchange(CDataExchange* pDX) {
    CGridPropPage::DoDataExchange(pDX);
    // The first exchange subclasses the window, which runs the grid's PreSubclassWindow and
    // creates its columns.
    DDX_Control(pDX, IDC_ADVANCED_GRID, m_grid);
}
