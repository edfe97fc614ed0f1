/*
 * Runs the static text page: ID, text and CLASSID controls are added to the inherited form control
 * page, and a successful apply asks the sheet to refresh the static text.
 */
#include "pages/StaticTextPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "res/forms.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CStaticTextPropPage, CHTMLFormControlPropertyPage)

namespace {
// {44D588A1-FC04-11D2-93EF-0080C84918B2}
constexpr GUID kHelpGUID = {0x44D588A1, 0xFC04, 0x11D2, {0x93, 0xEF, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
} // namespace

CStaticTextPropPage::CStaticTextPropPage()
    : CHTMLFormControlPropertyPage(IDD_FORMS_STATICTEXT_PAGE, 0), m_ctrlClassId(IDS_ATTR_CLASSID) {}

GUID CStaticTextPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CStaticTextPropPage::GetCaptionID() {
    return IDS_CAPTION_STATIC_TEXT;
}

UINT CStaticTextPropPage::GetDefaultNameID() {
    return IDS_PREFIX_STATIC_TEXT;
}

void CStaticTextPropPage::RegisterControls() {
    CHTMLFormControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlText);
    AddControl(&m_ctrlClassId);
}

void CStaticTextPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLFormControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FORMS_ID, m_ctrlID);
    DDX_Control(pDX, IDC_FORMS_QXTEXT, m_ctrlText);
    DDX_Control(pDX, IDC_FORMS_CLASSID, m_ctrlClassId);
}

BOOL CStaticTextPropPage::ApplyChanges(BOOL bApply) {
    // On failure it stops here, so the placeholder is not refreshed for changes that were not
    // applied.
    if (!CHTMLFormControlPropertyPage::ApplyChanges(bApply))
        return FALSE;
    // Comes after the base has applied the changes; the result is dropped, so a failed refresh
    // does not keep the page from reporting success.
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        (void)sheet->RefreshStaticText();
    return TRUE;
}
