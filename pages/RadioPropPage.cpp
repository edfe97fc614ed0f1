/*
 * Runs the radio button page on top of the shared form control page. OnInitDialog sets the
 * fallback value before the base initialises and then tells the sheet the button's name;
 * IsValidControlName vets a name only for server-scriptable buttons; ApplyChanges lets the base
 * apply first and then carries the server-scriptable state to the radio group of that name.
 */
#include "pages/RadioPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/design/RadioGroup.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CRadioPropPage, CHTMLFormControlPropertyPage)

namespace {
// {0D140AA5-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA5, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};

bool Lists(CStringList* list, const CString& name) {
    // A missing list counts as not containing the name.
    return list && list->Find(name) != nullptr;
}
} // namespace

CRadioPropPage::CRadioPropPage() : CHTMLFormControlPropertyPage(IDD_FORMS_RADIO_PAGE, 0) {}

GUID CRadioPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CRadioPropPage::GetCaptionID() {
    return IDS_CAPTION_RADIO_BUTTON;
}

UINT CRadioPropPage::GetDefaultNameID() {
    return IDS_PREFIX_RADIO;
}

void CRadioPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlChecked);
}

void CRadioPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_CHECKED, m_ctrlChecked);
}

BOOL CRadioPropPage::OnInitDialog() {
    // The design view's engine answers "on" for a radio button without VALUE.
    IHTMLTagPropertySheet* sheet = GetSheet();
    // Must come before the base OnInitDialog so that the default is in place while the page is
    // initialised.
    if (sheet && sheet->FromPageView())
        m_ctrlValue.SetDefaultValueID(IDS_VAL_ON);
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    if (sheet) {
        CString name;
        // Read only after the base has run, as the edit field has no window before the dialog's
        // controls are bound.
        m_ctrlName.GetWindowText(name);
        sheet->SetCurrentControlName(name);
    }
    return result;
}

void CRadioPropPage::SetDefaultControlName() {
    // The first group's name, taken or not: new buttons join one group.
    CString name;
    name.Format("%s_1", tp::framework::LoadStringOrThrow(IDS_PREFIX_RADIO).GetString());
    m_ctrlName.SetWindowText(name);
}

BOOL CRadioPropPage::IsValidControlName(const CString& name, UINT* pMsgId) {
    // Buttons that are not server scriptable pass with any name, even an empty one.
    if (!HasServerPage() || m_ctrlServerScriptable.GetCheck() != BST_CHECKED)
        return TRUE;
    UINT message = tp::framework::kNoId;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (name.IsEmpty())
        message = IDS_NAME_REQUIRED_SERVER_SCRIPTABLE;
    else if (Lists(sheet->GetParametersList(), name) || Lists(sheet->GetVariablesList(), name) ||
             Lists(sheet->GetKovObjectsList(), name))
        message = IDS_NAME_NOT_UNIQUE;
    if (message == tp::framework::kNoId)
        return TRUE;
    // Written only on rejection, and the caller may pass null if it needs no message.
    if (pMsgId)
        *pMsgId = message;
    return FALSE;
}

BOOL CRadioPropPage::ApplyChanges(BOOL bApply) {
    // An OK without an edit leaves the group as it is, like the rest of the page.
    BOOL modified = IsPageModified();
    if (!CHTMLFormControlPropertyPage::ApplyChanges(bApply))
        return FALSE;
    IHTMLTagPropertySheet* sheet = GetSheet();
    // The modified flag was sampled before the base applied, so nothing the base does to that
    // state can hide the edit.
    if (!sheet || !modified)
        return TRUE;
    CString name;
    m_ctrlName.GetWindowText(name);
    // Any state other than checked, the indeterminate one included, counts as 0.
    int scriptable = m_ctrlServerScriptable.GetCheck() == BST_CHECKED ? 1 : 0;
    // The group follows the button as far as it can; its result is not the page's.
    (void)SetServerScriptableRadioGroup(sheet->GetHTMLDocument(), name, scriptable);
    return TRUE;
}
