/*
 * Runs the page of a single-line field whose two type boxes act as one three-way choice: password,
 * hidden or, with neither checked, the default type. The constructor makes the boxes partners,
 * which their save step consults, and the click handlers settle the pair before exchanging data.
 * OnInitDialog adapts the controls to the sheet that hosts the page.
 */
#include "pages/TextPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CTextPropPage, CHTMLFormControlPropertyPage)

BEGIN_MESSAGE_MAP(CTextPropPage, CHTMLFormControlPropertyPage)
ON_BN_CLICKED(IDC_FORMS_PASSWORD, OnPasswordClicked)
ON_BN_CLICKED(IDC_FORMS_HIDDEN, OnHiddenClicked)
END_MESSAGE_MAP()

namespace {
// {0D140AA4-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA4, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CTextPropPage::CTextPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_TEXT_PAGE, 0),
      m_ctrlSize(IDS_ATTR_SIZE, CNumberEditCtrl::kSpin, CNumberEditCtrl::kNoDefault),
      m_ctrlMaxLength(IDS_ATTR_MAXLENGTH, CNumberEditCtrl::kNoSpin, CNumberEditCtrl::kNoDefault) {
    // Each box holds a raw pointer to the other, which works because both are members of this
    // page. With Password checked and Hidden clear, Hidden's SaveToTag returns early and leaves
    // the TYPE that Password writes.
    m_ctrlPassword.SetPartner(&m_ctrlHidden);
    m_ctrlHidden.SetPartner(&m_ctrlPassword);
}

GUID CTextPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CTextPropPage::GetCaptionID() {
    return IDS_CAPTION_TEXT_CONTROL;
}

UINT CTextPropPage::GetDefaultNameID() {
    return IDS_PREFIX_TEXT;
}

void CTextPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlValue);
    AddControl(&m_ctrlSize);
    AddControl(&m_ctrlMaxLength);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlPassword);
    AddControl(&m_ctrlHidden);
}

void CTextPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_VALUE, m_ctrlValue);
    DDX_Control(pDX, IDC_FORMS_SIZE, m_ctrlSize);
    DDX_Control(pDX, IDC_FORMS_MAXLENGTH, m_ctrlMaxLength);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_PASSWORD, m_ctrlPassword);
    DDX_Control(pDX, IDC_FORMS_HIDDEN, m_ctrlHidden);
}

BOOL CTextPropPage::OnInitDialog() {
    // The base runs first: MFC's dialog initialization calls DoDataExchange, which binds the
    // controls to the windows that EnableWindow needs below.
    BOOL result = CHTMLFormControlPropertyPage::OnInitDialog();
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return result;
    // The design view keeps an emptied default text as VALUE="".
    if (sheet->FromPageView())
        m_ctrlValue.SetRemovesDefaultValue(FALSE);
    if (!sheet->CanSetTagName()) {
        m_ctrlPassword.EnableWindow(FALSE);
        m_ctrlHidden.EnableWindow(FALSE);
    }
    return result;
}

void CTextPropPage::OnPasswordClicked() {
    // If Hidden was checked and the user checks Password, both are checked here and Hidden gives
    // way. SetCheck sends no click notification, so the other handler does not run in turn.
    if (m_ctrlPassword.GetCheck() == BST_CHECKED && m_ctrlHidden.GetCheck() == BST_CHECKED)
        m_ctrlHidden.SetCheck(BST_UNCHECKED);
    // Comes after the pair is settled, so the exchange does not see both boxes checked.
    UpdateData(TRUE);
}

void CTextPropPage::OnHiddenClicked() {
    if (m_ctrlHidden.GetCheck() == BST_CHECKED && m_ctrlPassword.GetCheck() == BST_CHECKED)
        m_ctrlPassword.SetCheck(BST_UNCHECKED);
    UpdateData(TRUE);
}
