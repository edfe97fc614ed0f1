/*
 * Adds a name field to the server-scriptable page and, for a control being created on a page with
 * a server page object, fills it with the first free default name. Each override runs its base
 * class step first, so the check box is bound and registered before the name field.
 */
#include "server/HTMLFormControlPropertyPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/DataExchange.h"
#include "res/server.h"

IMPLEMENT_DYNAMIC(CHTMLFormControlPropertyPage, CHTMLServerScriptableControlPropertyPage)

CHTMLFormControlPropertyPage::CHTMLFormControlPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CHTMLServerScriptableControlPropertyPage(nIDTemplate, nIDCaption) {}

void CHTMLFormControlPropertyPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLServerScriptableControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVER_NAME, m_ctrlName);
}

void CHTMLFormControlPropertyPage::RegisterControls() {
    CHTMLServerScriptableControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlName);
}

BOOL CHTMLFormControlPropertyPage::OnInitDialog() {
    BOOL result = CHTMLServerScriptableControlPropertyPage::OnInitDialog();
    IHTMLTagPropertySheet* sheet = GetSheet();
    // HasServerPage also proves that the sheet is not null, so it must stay the first test.
    if (HasServerPage() && sheet->ForCreate())
        SetDefaultControlName();
    return result;
}

void CHTMLFormControlPropertyPage::SetDefaultControlName() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    UINT prefixID = GetDefaultNameID();
    // With no default name ID the prefix is empty and the candidates are "_1", "_2" and so on.
    CString prefix =
        prefixID == tp::framework::kNoId ? CString() : tp::framework::LoadStringOrThrow(prefixID);
    // Counting stops at a bound, so a page that takes every name cannot hang
    // the dialog; the field then stays empty and the name check asks for one.
    for (int n = 1; n <= kMaxDefaultNameCandidates; ++n) {
        CString name;
        name.Format("%s_%d", prefix.GetString(), n);
        UINT message = tp::framework::kNoId;
        // The first accepted candidate wins: with prefix "text" and "text_1" and "text_2" taken,
        // the field gets "text_3". The message ID is not used.
        if (sheet->IsValidCtrlNameValue(name, &message)) {
            m_ctrlName.SetWindowText(name);
            return;
        }
    }
}
