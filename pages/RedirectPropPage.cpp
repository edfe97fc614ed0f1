/*
 * Adds a link arguments grid to the inherited destination page; each override that handles
 * controls runs the base version first, so the inherited fields stay registered and bound.
 */
#include "pages/RedirectPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/serverpages.h"

IMPLEMENT_DYNAMIC(CRedirectPropPage, CDestinationHrefPropPage)

namespace {
// {0D140A84-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A84, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CRedirectPropPage::CRedirectPropPage()
    : CDestinationHrefPropPage(IDD_SERVERPAGES_REDIRECT, IDS_CAPTION_REDIRECT) {}

GUID CRedirectPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// Returns the same string ID the constructor gives the base; change both together.
UINT CRedirectPropPage::GetCaptionID() {
    return IDS_CAPTION_REDIRECT;
}

void CRedirectPropPage::RegisterControls() {
    CDestinationHrefPropPage::RegisterControls();
    AddControl(&m_grid);
}

void CRedirectPropPage::DoDataExchange(CDataExchange* pDX) {
    CDestinationHrefPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_GRID, m_grid);
}
