/*
 * Binds the rows, columns and wrap controls of a TEXTAREA page to their dialog items and hands
 * them to the base page. The constructor fixes the attribute that each number box edits,
 * RegisterControls passes the controls to the base, and DoDataExchange ties them to the dialog's
 * windows.
 */
#include "pages/TextAreaPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CTextAreaPropPage, CHTMLFormControlPropertyPage)

namespace {
// {0D140AA2-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140AA2, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
} // namespace

CTextAreaPropPage::CTextAreaPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_TEXTAREA_PAGE, 0),
      m_ctrlRows(IDS_ATTR_ROWS, CNumberEditCtrl::kSpin, 0),
      m_ctrlCols(IDS_ATTR_COLS, CNumberEditCtrl::kSpin, 0) {}

GUID CTextAreaPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CTextAreaPropPage::GetCaptionID() {
    return IDS_CAPTION_MULTILINE_TEXT;
}

UINT CTextAreaPropPage::GetDefaultNameID() {
    return IDS_PREFIX_TEXTAREA;
}

void CTextAreaPropPage::RegisterControls() {
    // The base call comes first, so whatever it registers precedes the three controls added here.
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlRows);
    AddControl(&m_ctrlCols);
    AddControl(&m_ctrlWrap);
}

void CTextAreaPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_ROWS, m_ctrlRows);
    DDX_Control(pDX, IDC_FORMS_COLS, m_ctrlCols);
    DDX_Control(pDX, IDC_FORMS_WRAP, m_ctrlWrap);
}
