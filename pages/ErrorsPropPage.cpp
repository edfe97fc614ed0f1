/*
 * Edits a server page's trace and alert flags through registered controls, and its errors-on-page
 * attribute by hand. That one attribute is shown as a check box plus a pair of radio buttons, so
 * OnInitDialog splits its value into two members and ApplyChanges joins them again. Baselines
 * taken at start-up let IsPageModified see changes to either member, and click handlers keep the
 * members current.
 */
#include "pages/ErrorsPropPage.h"

#include "framework/ResourceStrings.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "res/resource.h"
#include "res/serverpages.h"

using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CErrorsPropPage, CHTMLTagPropertyPage)

BEGIN_MESSAGE_MAP(CErrorsPropPage, CHTMLTagPropertyPage)
ON_BN_CLICKED(IDC_SERVERPAGES_ERRORS_AS_TEXT, OnErrorsAsTextClicked)
ON_BN_CLICKED(IDC_SERVERPAGES_AT_TOP, OnPositionClicked)
ON_BN_CLICKED(IDC_SERVERPAGES_AT_BOTTOM, OnPositionClicked)
END_MESSAGE_MAP()

namespace {
// {B64FC8E1-01DC-11D3-93FC-0080C84918B2}
constexpr GUID kHelpGUID = {0xB64FC8E1, 0x01DC, 0x11D3, {0x93, 0xFC, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
} // namespace

CErrorsPropPage::CErrorsPropPage()
    : CHTMLTagPropertyPage(IDD_SERVERPAGES_ERRORS, 0),
      m_ctrlTrace(IDS_ATTR_QXPAGETRACE, CFlagCheckCtrl::kNotInverted),
      m_ctrlAlert(IDS_ATTR_QXERRORSALERT, CFlagCheckCtrl::kNotInverted) {}

GUID CErrorsPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CErrorsPropPage::RegisterControls() {
    AddControl(&m_ctrlTrace);
    AddControl(&m_ctrlAlert);
}

BOOL CErrorsPropPage::OnInitDialog() {
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    CString value;
    if (IHTMLTagPropertySheet* sheet = GetSheet();
        !sheet || FAILED(sheet->GetAttributeValue(LoadStringOrThrow(IDS_ATTR_QXERRORSONPAGE), value)))
        value.Empty();
    // Only an exact match with the top or bottom string checks the box. Any other value, or a
    // failed read, leaves it unchecked and the position at its earlier value.
    m_nErrorsAsText = 0;
    if (value == LoadStringOrThrow(IDS_VAL_TOP)) {
        m_nErrorsAsText = 1;
        m_nPosition = kAtTop;
    } else if (value == LoadStringOrThrow(IDS_VAL_BOTTOM)) {
        m_nErrorsAsText = 1;
        m_nPosition = kAtBottom;
    }
    // Taken before the user can click anything, so a freshly opened page shows no change in these
    // two members.
    m_nErrorsAsTextBaseline = m_nErrorsAsText;
    m_nPositionBaseline = m_nPosition;
    UpdateData(FALSE);
    EnablePositions();
    return result;
}

void CErrorsPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_TRACE, m_ctrlTrace);
    DDX_Control(pDX, IDC_SERVERPAGES_ALERT, m_ctrlAlert);
    DDX_Check(pDX, IDC_SERVERPAGES_ERRORS_AS_TEXT, m_nErrorsAsText);
    // The radio value is a zero-based index counted from the top button, so the position constants
    // have to follow the buttons' order in the group.
    DDX_Radio(pDX, IDC_SERVERPAGES_AT_TOP, m_nPosition);
}

// Reads the member and not the check box, so the member must be up to date before the call; the
// click handler runs UpdateData(TRUE) first for that reason.
void CErrorsPropPage::EnablePositions() {
    for (int id : {IDC_SERVERPAGES_AT_TOP, IDC_SERVERPAGES_AT_BOTTOM}) {
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_nErrorsAsText == 1);
    }
}

void CErrorsPropPage::OnErrorsAsTextClicked() {
    UpdateData(TRUE);
    EnablePositions();
}

void CErrorsPropPage::OnPositionClicked() {
    UpdateData(TRUE);
}

// A changed position counts as a modification even while the box is unchecked.
BOOL CErrorsPropPage::IsPageModified() {
    return CHTMLTagPropertyPage::IsPageModified() || m_nErrorsAsText != m_nErrorsAsTextBaseline ||
           m_nPosition != m_nPositionBaseline;
}

// The base class saves its registered controls first, and its failure stops the page before the
// hand-written attribute is touched.
BOOL CErrorsPropPage::ApplyChanges(BOOL bApply) {
    if (!CHTMLTagPropertyPage::ApplyChanges(bApply))
        return FALSE;
    if (!IsPageModified())
        return TRUE;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet || !sheet->AboutToSave(bApply))
        return FALSE;
    // An unchecked box writes the "none" string instead of removing the attribute, whatever the
    // position is. With the box checked, kAtTop gives the top string and any other position the
    // bottom one.
    UINT valueId = IDS_VAL_NONE;
    if (m_nErrorsAsText == 1)
        valueId = m_nPosition == kAtTop ? IDS_VAL_TOP : IDS_VAL_BOTTOM;
    sheet->AddAttribute(LoadStringOrThrow(IDS_ATTR_QXERRORSONPAGE), LoadStringOrThrow(valueId));
    sheet->Saved(bApply);
    // The baselines move only on a real apply; otherwise these members still differ from them and
    // the page keeps reporting a change.
    if (bApply) {
        m_nErrorsAsTextBaseline = m_nErrorsAsText;
        m_nPositionBaseline = m_nPosition;
    }
    return TRUE;
}
