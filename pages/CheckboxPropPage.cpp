/*
 * Shows a check box's value, ID and checked state, and keeps the value edit enabled or disabled in
 * step with the server box. That rule lives in EnableValueEdit, which DoDataExchange calls, so
 * every UpdateData call reapplies it.
 */
#include "pages/CheckboxPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"
#include "res/server.h"

IMPLEMENT_DYNAMIC(CCheckboxPropPage, CHTMLFormControlPropertyPage)

BEGIN_MESSAGE_MAP(CCheckboxPropPage, CHTMLFormControlPropertyPage)
ON_BN_CLICKED(IDC_SERVER_SCRIPTABLE, OnServerScriptableClicked)
END_MESSAGE_MAP()

namespace {
// {0D140A88-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A88, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CCheckboxPropPage::CCheckboxPropPage() : CHTMLFormControlPropertyPage(IDD_FORMS_CHECKBOX_PAGE, 0) {}

GUID CCheckboxPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CCheckboxPropPage::GetCaptionID() {
    return IDS_CAPTION_CHECKBOX;
}

UINT CCheckboxPropPage::GetDefaultNameID() {
    return IDS_PREFIX_CHECKBOX;
}

void CCheckboxPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlChecked);
}

void CCheckboxPropPage::EnableValueEdit(IHTMLTagPropertySheet* sheet, CButton& serverBox, CWnd& valueEdit) {
    // Does nothing until both windows exist, since neither the check state nor the enabling means
    // anything before that.
    if (!valueEdit.GetSafeHwnd() || !serverBox.GetSafeHwnd())
        return;
    // Both conditions must hold to disable the edit: a checked box on a sheet that is not server
    // scriptable leaves it enabled, and so does a null sheet.
    bool serverScriptable = sheet && sheet->GetServerScriptable() && serverBox.GetCheck() == BST_CHECKED;
    valueEdit.EnableWindow(serverScriptable ? FALSE : TRUE);
}

void CCheckboxPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_CHECKED, m_ctrlChecked);
    // Must follow the DDX_Control calls, which give the value edit its window on the first
    // exchange.
    EnableValueEdit(GetSheet(), m_ctrlServerScriptable, m_ctrlValue);
}

BOOL CCheckboxPropPage::OnInitDialog() {
    // The design view's engine answers "on" for a check box without VALUE, so
    // there "on" is the value that stands for an absent attribute.
    IHTMLTagPropertySheet* sheet = GetSheet();
    // Set before the base class's start-up, so that the default is already in place when that code
    // runs.
    if (sheet && sheet->FromPageView())
        m_ctrlValue.SetDefaultValueID(IDS_VAL_ON);
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    // Exchanges once more so the value edit follows the server box as the base class's start-up
    // left it.
    UpdateData(FALSE);
    return result;
}

void CCheckboxPropPage::OnServerScriptableClicked() {
    // No explicit enabling is needed here, because the exchange this triggers ends in
    // EnableValueEdit.
    UpdateData(TRUE);
}
