#include "pages/InlineStylesPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/ResourceModule.h"
#include "res/styles.h"

IMPLEMENT_DYNAMIC(CInlineStylesPropPage, CHTMLTagPropertyPage)

namespace {
// {6D2A64D6-0AC2-11D2-9918-0060B01A9234}
constexpr GUID kHelpGUID = {0x6D2A64D6, 0x0AC2, 0x11D2, {0x99, 0x18, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

BEGIN_MESSAGE_MAP(CInlineStylesPropPage, CHTMLTagPropertyPage)
ON_CBN_SELCHANGE(IDC_STYLES_CLASS_COMBO, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_CLASS, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_INLINE, OnStyleTypeChanged)
ON_BN_CLICKED(IDC_STYLES_NONE, OnStyleTypeChanged)
END_MESSAGE_MAP()

CInlineStylesPropPage::CInlineStylesPropPage() : CHTMLTagPropertyPage(IDD_STYLES_INLINE_PROP_PAGE, 0) {}

GUID CInlineStylesPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

// The tab shows the template's title rather than the tag name.
CString CInlineStylesPropPage::GetPageCaption() {
    const mfc::ResourceModule* module = mfc::AfxGetResourceModule();
    const mfc::DialogTemplate* dialog = module ? module->FindDialog(IDD_STYLES_INLINE_PROP_PAGE) : nullptr;
    return dialog ? CString(dialog->caption) : CHTMLTagPropertyPage::GetPageCaption();
}

void CInlineStylesPropPage::RegisterControls() {
    AddControl(&m_ctrlStyle);
}

BOOL CInlineStylesPropPage::OnInitDialog() {
    CHTMLTagPropertyPage::OnInitDialog();
    m_nStyleType = m_ctrlStyle.GetMode();
    UpdateData(FALSE);
    return TRUE;
}

void CInlineStylesPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLES_EDIT, m_btnEdit);
    DDX_Control(pDX, IDC_STYLES_CLASS_COMBO, m_ctrlStyle);
    DDX_Control(pDX, IDC_STYLES_PREVIEW, m_editPreview);
    DDX_Radio(pDX, IDC_STYLES_CLASS, m_nStyleType);
    m_ctrlStyle.SetMode(m_nStyleType);
    m_editPreview.SetWindowText(PreviewText());
    m_btnEdit.EnableWindow(m_nStyleType == CStyleClassComboCtrl::kInlineMode);
    m_ctrlStyle.EnableWindow(m_nStyleType == CStyleClassComboCtrl::kClassMode);
}

CString CInlineStylesPropPage::PreviewText() const {
    if (m_nStyleType == CStyleClassComboCtrl::kInlineMode)
        return m_ctrlStyle.GetEntryText(0);
    if (m_nStyleType != CStyleClassComboCtrl::kClassMode)
        return CString();
    int selected = m_ctrlStyle.GetCurSel();
    return selected > 0 ? m_ctrlStyle.GetEntryText(selected) : CString();
}

void CInlineStylesPropPage::OnStyleTypeChanged() {
    UpdateData(TRUE);
}

// What the style editor did to the live element is undone; the page's own writes never happened.
void CInlineStylesPropPage::OnCancel() {
    if (m_ctrlStyle.GetSafeHwnd())
        m_ctrlStyle.Revert();
    CHTMLTagPropertyPage::OnCancel();
}
