/*
 * Runs the ID page of the property sheet: binds one edit box, registers it with the base page, and
 * disables it for tags with a prefixed name.
 */
#include "sheet/IDPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/framework.h"

namespace {
// {15636764-59A0-11D4-8642-00C04F7947C0}
constexpr GUID kHelpGUID = {0x15636764, 0x59A0, 0x11D4, {0x86, 0x42, 0x00, 0xC0, 0x4F, 0x79, 0x47, 0xC0}};
} // namespace

CIDPropPage::CIDPropPage() : CHTMLTagPropertyPage(IDD_ID_PROP_PAGE, 0) {}

GUID CIDPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CIDPropPage::RegisterControls() {
    AddControl(&m_ctrlID);
}

BOOL CIDPropPage::OnInitDialog() {
    // Runs first because the base call triggers DoDataExchange, which attaches m_ctrlID to its
    // window; EnableWindow needs that window.
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    IHTMLTagPropertySheet* sheet = GetSheet();
    // Find gives 3 for jsp:useBean, so the box is disabled, and -1 for div.
    if (sheet && sheet->GetTagName().Find(':') >= 0)
        m_ctrlID.EnableWindow(FALSE);
    return result;
}

void CIDPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IDPAGE_ID, m_ctrlID);
}
