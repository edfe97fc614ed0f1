/*
 * Hosts the options grid as the one control this page registers, forwards idle time to it so that
 * its buttons follow its state, and takes the tab text from GetCaption instead of a string ID.
 */
#include "pages/SelectOptionsPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"

IMPLEMENT_DYNAMIC(CSelectOptionsPropPage, CHTMLTagPropertyPage)

namespace {
// {1F82670A-8797-11D1-9890-0060B01A9234}
constexpr GUID kHelpGUID = {0x1F82670A, 0x8797, 0x11D1, {0x98, 0x90, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CSelectOptionsPropPage::CSelectOptionsPropPage() : CHTMLTagPropertyPage(IDD_FORMS_OPTIONS_PAGE, 0) {}

GUID CSelectOptionsPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

CString CSelectOptionsPropPage::GetPageCaption() {
    return GetCaption();
}

void CSelectOptionsPropPage::RegisterControls() {
    AddControl(&m_grid);
}

void CSelectOptionsPropPage::OnIdleUpdate() {
    CHTMLTagPropertyPage::OnIdleUpdate();
    // Guards against idle calls that arrive before the grid has a window or after it is gone.
    if (m_grid.GetSafeHwnd())
        m_grid.EnableAppropriateButtons();
}

void CSelectOptionsPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_OPTIONS_GRID, m_grid);
}
