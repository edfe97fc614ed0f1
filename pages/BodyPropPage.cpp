/*
 * Gives the shared body settings page its source-view template, caption and help topic, and
 * registers the body controls before the server ones; data exchange is left to the base class.
 */
#include "pages/BodyPropPage.h"

#include "res/document.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CBodyPropPage, CBodySettingsPropPage)

namespace {
// {0D140A86-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A86, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CBodyPropPage::CBodyPropPage() : CBodySettingsPropPage(IDD_BODY_PROP_PAGE) {}

GUID CBodyPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CBodyPropPage::GetCaptionID() {
    return IDS_CAPTION_BODY;
}

void CBodyPropPage::RegisterControls() {
    RegisterBodyControls();
    RegisterServerControls();
}
