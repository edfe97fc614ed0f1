#include "pages/JSPUnkPropPage.h"

IMPLEMENT_DYNAMIC(CJSPUnkPropPage, CJSPPropPage)

namespace {
// {DAC332F1-5872-11D6-81FE-00C04F794C75}
constexpr GUID kHelpGUID = {0xDAC332F1, 0x5872, 0x11D6, {0x81, 0xFE, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};
} // namespace

CJSPUnkPropPage::CJSPUnkPropPage() : m_grid(this) {}

GUID CJSPUnkPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

BOOL CJSPUnkPropPage::OnInitDialog() {
    // The check box stays enabled: no definition says how the tag closes.
    CGridPropPage::OnInitDialog();
    if (!EditsClosingForm())
        m_ctrlSelfClose.ShowWindow(SW_HIDE);
    return TRUE;
}
