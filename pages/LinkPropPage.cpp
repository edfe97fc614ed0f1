/*
 * Edits a hyperlink's text, destination, target, relationship and ID. When the dialog opens, a
 * file URL is turned into a path relative to the page if possible. Each saving exchange resolves
 * the shown destination against the page's directory and hands it to the sheet, where other pages
 * can pick it up.
 */
#include "pages/LinkPropPage.h"

#include "host/ui/MakeRelativePath.h"
#include "platform/mfc/DataExchange.h"
#include "res/resource.h"
#include "res/serverpages.h"
#include "server/DestinationURL.h"

IMPLEMENT_DYNAMIC(CLinkPropPage, CHTMLServerScriptableControlPropertyPage)

namespace {
// {0D140A94-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A94, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr char kFileScheme[] = "file:///";
} // namespace

CLinkPropPage::CLinkPropPage()
    : CHTMLServerScriptableControlPropertyPage(IDD_SERVERPAGES_HYPERLINK, IDS_CAPTION_HYPERLINK) {}

GUID CLinkPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CLinkPropPage::GetCaptionID() {
    return IDS_CAPTION_HYPERLINK;
}

void CLinkPropPage::RegisterControls() {
    CHTMLServerScriptableControlPropertyPage::RegisterControls();
    AddControl(&m_ctrlTarget);
    AddControl(&m_ctrlRel);
    AddControl(&m_ctrlHref);
    AddControl(&m_ctrlID);
    AddControl(&m_ctrlText);
}

BOOL CLinkPropPage::OnInitDialog() {
    BOOL result = CHTMLServerScriptableControlPropertyPage::OnInitDialog();
    // A link to a local file is shown relative to the page; showing it so is
    // no change to the link.
    CString stored = m_ctrlHref.GetTagValue();
    // sizeof counts the terminating zero, so 9 - 1 gives the 8 characters of the scheme. The same
    // length serves for the comparison and for cutting the scheme off.
    constexpr int prefix = static_cast<int>(sizeof kFileScheme) - 1;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet || stored.Left(prefix).CompareNoCase(kFileScheme) != 0)
        return result;
    // file:///C:/site/a.htm names C:/site/a.htm; file:///site/a.htm names /site/a.htm.
    CString path = stored.Mid(prefix);
    // The length is tested first to keep index 1 in range; a one-character path such as a becomes
    // /a.
    if (path.GetLength() < 2 || path[1] != ':')
        path = "/" + path;
    CString relative;
    // If no relative path results, the control keeps showing the stored URL. Otherwise the
    // baseline is taken after the new value is set, because it is the shown value that becomes the
    // baseline.
    if (MakeRelativePath(sheet->GetFullPath(), path, relative) && !relative.IsEmpty()) {
        m_ctrlHref.SetControlValue(relative);
        m_ctrlHref.TakeShownValueAsBaseline();
    }
    return result;
}

void CLinkPropPage::DoDataExchange(CDataExchange* pDX) {
    // The controls are attached before the destination is read from m_ctrlHref below.
    CHTMLServerScriptableControlPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVERPAGES_LINK_TEXT, m_ctrlText);
    DDX_Control(pDX, IDC_SERVERPAGES_TARGET, m_ctrlTarget);
    DDX_Control(pDX, IDC_SERVERPAGES_REL, m_ctrlRel);
    DDX_Control(pDX, IDC_SERVERPAGES_LINK_ID, m_ctrlID);
    DDX_Control(pDX, IDC_SERVERPAGES_HREF, m_ctrlHref);
    if (!pDX->m_bSaveAndValidate)
        return;
    // The link's Parameters page lists the parameters of what is typed here.
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->SetDestination(
            DestinationURL(m_ctrlHref.GetCurrentPageDirectory(), m_ctrlHref.GetControlValue()));
}
