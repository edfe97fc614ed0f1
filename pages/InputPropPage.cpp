/*
 * Edits the attributes of an INPUT element, with the chosen type steering the other controls. A
 * new type runs an exchange, shows or hides the server box and calls on the sheet to update its
 * tabs; OnInitDialog goes through the same handler for the initial type. The decisions rest on
 * TypeText, which reads the list's window text and is compared without regard to case.
 */
#include "pages/InputPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "pages/CheckboxPropPage.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"
#include "res/server.h"

IMPLEMENT_DYNAMIC(CInputPropPage, CHTMLFormControlPropertyPage)

BEGIN_MESSAGE_MAP(CInputPropPage, CHTMLFormControlPropertyPage)
ON_CBN_SELCHANGE(IDC_FORMS_TYPE, OnTypeChanged)
ON_BN_CLICKED(IDC_SERVER_SCRIPTABLE, OnServerScriptableClicked)
END_MESSAGE_MAP()

namespace {
// {0D140A93-4EE9-11D1-984B-0060B01A9234}, shared with the Image Control page.
constexpr GUID kHelpGUID = {0x0D140A93, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kImagesMode = 2;
constexpr int kImageAlignKind = 6;
} // namespace

CInputPropPage::CInputPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_INPUT_PAGE, 0), m_ctrlSrc(IDS_ATTR_SRC, kImagesMode),
      m_ctrlSize(IDS_ATTR_SIZE, CNumberEditCtrl::kSpin, CNumberEditCtrl::kNoDefault),
      m_ctrlMaxLength(IDS_ATTR_MAXLENGTH, CNumberEditCtrl::kNoSpin, CNumberEditCtrl::kNoDefault),
      m_ctrlAlign(kImageAlignKind) {}

GUID CInputPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CInputPropPage::GetCaptionID() {
    return IDS_CAPTION_INPUT;
}

UINT CInputPropPage::GetDefaultNameID() {
    return IDS_PREFIX_INPUT;
}

void CInputPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlSrc);
    AddControl(&m_ctrlType);
    AddControl(&m_ctrlSize);
    AddControl(&m_ctrlMaxLength);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlAlign);
}

// Returns an empty string until the list has a window, so no type matches before then and
// CanBeBound answers TRUE.
CString CInputPropPage::TypeText() {
    CString type;
    if (m_ctrlType.GetSafeHwnd())
        m_ctrlType.GetWindowText(type);
    return type;
}

BOOL CInputPropPage::CanBeBound() {
    return TypeText().CompareNoCase("hidden") != 0;
}

void CInputPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_SRC, m_ctrlSrc);
    DDX_Control(pDX, IDC_FORMS_TYPE, m_ctrlType);
    DDX_Control(pDX, IDC_FORMS_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_FORMS_MAXLENGTH, m_ctrlMaxLength);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_ALIGN, m_ctrlAlign);
    // This test follows the DDX_Control calls because TypeText needs the attached list. It runs in
    // both directions, so each exchange updates the value edit for a check box.
    if (TypeText().CompareNoCase("CHECKBOX") == 0)
        CCheckboxPropPage::EnableValueEdit(GetSheet(), m_ctrlServerScriptable, m_ctrlValue);
}

BOOL CInputPropPage::OnInitDialog() {
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    IHTMLTagPropertySheet* sheet = GetSheet();
    // An element of the browser engine alone: the tab shows this page's
    // caption, and the type cannot change.
    if (!GetIQXHtmlItem()) {
        SetPageCaption(GetPageCaption());
        m_ctrlType.EnableWindow(FALSE);
    }
    // Outside the page view, the server box of a radio button is disabled.
    if (sheet && !sheet->FromPageView() && TypeText().CompareNoCase("radio") == 0)
        m_ctrlServerScriptable.EnableWindow(FALSE);
    // The initial type raises no CBN_SELCHANGE, so the handler is called directly to set the
    // server box and the tabs.
    OnTypeChanged();
    UpdateData(FALSE);
    return result;
}

void CInputPropPage::OnTypeChanged() {
    UpdateData(TRUE);
    if (TypeText().CompareNoCase("hidden") == 0)
        m_ctrlServerScriptable.ShowWindow(SW_HIDE);
    else if (!m_ctrlServerScriptable.IsWindowVisible())
        m_ctrlServerScriptable.ShowWindow(SW_SHOW);
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->EnableTabCtrl();
}

// The exchange is run for its side effect too: with the type at check box, it applies the value
// edit's rule to the new state of the server box.
void CInputPropPage::OnServerScriptableClicked() {
    UpdateData(TRUE);
}
