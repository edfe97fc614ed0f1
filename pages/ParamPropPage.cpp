/*
 * Puts a PARAM's name and value fields on a property page: the constructor picks the dialog
 * template, RegisterControls hands the base both fields, and DoDataExchange ties them to their
 * windows.
 */
#include "pages/ParamPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/objects.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CParamPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A9C-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9C, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CParamPropPage::CParamPropPage() : CHTMLTagPropertyPage(IDD_PARAM_PROP_PAGE, 0) {}

GUID CParamPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CParamPropPage::GetCaptionID() {
    return IDS_CAPTION_PARAMETER;
}

void CParamPropPage::RegisterControls() {
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlValue);
}

void CParamPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // Each call pairs by resource ID, so the NAME and VALUE IDs must stay with their own member.
    DDX_Control(pDX, IDC_OBJECTS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_OBJECTS_NAME, m_ctrlName);
}
