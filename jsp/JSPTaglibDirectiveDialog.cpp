/*
 * Edits the uri and prefix attributes of a JSP taglib directive. OnInitDialog copies both from the
 * shared m_directive into member strings, DoDataExchange moves them to and from the edit fields,
 * and OnOK hands them to StoreText before the dialog ends. BuildDirectiveText reads m_directive
 * and not the fields, so text still being typed does not show in its result.
 */
#include "jsp/JSPTaglibDirectiveDialog.h"

#include "jsp/JSPDirective.h"
#include "platform/mfc/DataExchange.h"
#include "res/jsp.h"

namespace {

constexpr GUID kHelpGUID = {0x10F6218D, 0x48D2, 0x11D6, {0x81, 0xEF, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};

} // namespace

CJSPTaglibDirectiveDialog::CJSPTaglibDirectiveDialog(CJSPDirective& directive, const char* pszDocPath,
                                                     CWnd* pParent)
    : CJSPDirectiveDialog(IDD_JSP_TAGLIB_DIRECTIVE, directive, pszDocPath, pParent) {}

void CJSPTaglibDirectiveDialog::DoDataExchange(CDataExchange* pDX) {
    CJSPDirectiveDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_JSP_DIR_URI, m_strURI);
    DDX_Text(pDX, IDC_JSP_DIR_PREFIX, m_strPrefix);
}

BOOL CJSPTaglibDirectiveDialog::OnInitDialog() {
    // The members are filled before the base call, because the data exchange run during dialog
    // initialisation copies them into the fields.
    m_strURI = m_directive.Get("uri");
    m_strPrefix = m_directive.Get("prefix");
    return CJSPDirectiveDialog::OnInitDialog();
}

BOOL CJSPTaglibDirectiveDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (BrowseURL(wParam, IDC_JSP_DIR_URI_BROWSE, 0x2000, m_strURI))
        return TRUE;
    return CJSPDirectiveDialog::OnCommand(wParam, lParam);
}

void CJSPTaglibDirectiveDialog::OnOK() {
    // StoreText takes its values from the members, so the fields have to be read first.
    UpdateData(TRUE);
    // Any text goes, an empty one too (an empty attribute is not written).
    StoreText("uri", m_strURI, false);
    StoreText("prefix", m_strPrefix, false);
    EndDialog(IDOK);
}

void CJSPTaglibDirectiveDialog::BuildDirectiveText(CString& text) {
    if (CString uri = m_directive.Get("uri"); !uri.IsEmpty())
        CJSPDirective::AppendAttribute(text, "uri", uri);
    if (CString prefix = m_directive.Get("prefix"); !prefix.IsEmpty())
        CJSPDirective::AppendAttribute(text, "prefix", prefix, false);
}

GUID CJSPTaglibDirectiveDialog::GetHelpGUID() const {
    return kHelpGUID;
}
