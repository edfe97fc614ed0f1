/*
 * Edits a page directive's attributes as texts, three-state boxes and one number, then stores them
 * back in the shared directive record. The name tables tie attributes to member fields, so
 * OnInitDialog and OnOK walk the same lists; the buffer is handled apart because its text is
 * turned into a number. OnInitDialog keeps the starting state of the boxes and the buffer, and
 * OnOK touches those attributes only where the state differs. BuildDirectiveText composes its text
 * from the record, not from the controls.
 */
#include "jsp/JSPPageDirectiveDialog.h"

#include "framework/HostAccess.h"
#include "host/doc/IQXHTMLDoc.h"
#include "jsp/JSPDirective.h"
#include "platform/mfc/DataExchange.h"
#include "res/jsp.h"

#include <cstdlib>

namespace {

constexpr GUID kHelpGUID = {0x10F6218C, 0x48D2, 0x11D6, {0x81, 0xEF, 0x00, 0xC0, 0x4F, 0x79, 0x4C, 0x75}};

constexpr int kDefaultBuffer = 8; // kilobytes, what a page gets without the attribute

struct ComboList {
    int id;
    const char* items[2];
};

// A list with a single item is padded with nullptr, which the filling loop in OnInitDialog skips.
constexpr ComboList kComboLists[] = {
    {IDC_JSP_DIR_LANGUAGE, {"java", nullptr}},
    {IDC_JSP_DIR_CONTENT_TYPE, {"text/html; charset=ISO-8859-1", "text/html; charset=UTF-8"}},
    {IDC_JSP_DIR_PAGE_ENCODING, {"ISO-8859-1", "UTF-8"}},
};

// "true" checked, "false" unchecked, anything else indeterminate.
int StateOf(const CString& value) {
    // The comparison respects case: "True" gives 2. The starting state is then 2 as well, so OK
    // leaves that attribute alone unless the box is changed.
    if (value == "true")
        return 1;
    return value == "false" ? 0 : 2;
}

} // namespace

using Dialog = CJSPPageDirectiveDialog;

const Dialog::TextField Dialog::kTexts[7] = {
    {"import", &Dialog::m_strImport},
    {"extends", &Dialog::m_strExtends},
    {"info", &Dialog::m_strInfo},
    {"errorPage", &Dialog::m_strErrorPage},
    {"contentType", &Dialog::m_strContentType},
    {"pageEncoding", &Dialog::m_strPageEncoding},
    {"language", &Dialog::m_strLanguage},
};

const Dialog::StateField Dialog::kStates[4] = {
    {"session", &Dialog::m_nSession, &Dialog::m_nInitialSession},
    {"autoFlush", &Dialog::m_nAutoFlush, &Dialog::m_nInitialAutoFlush},
    {"isThreadSafe", &Dialog::m_nThreadSafe, &Dialog::m_nInitialThreadSafe},
    {"isErrorPage", &Dialog::m_nIsErrorPage, &Dialog::m_nInitialIsErrorPage},
};

CJSPPageDirectiveDialog::CJSPPageDirectiveDialog(CJSPDirective& directive, const char* pszDocPath,
                                                 CWnd* pParent)
    : CJSPDirectiveDialog(IDD_JSP_PAGE_DIRECTIVE, directive, pszDocPath, pParent) {}

// Serves both directions: UpdateData(FALSE) shows the members, UpdateData(TRUE) reads them back.
// The check boxes use the same 0, 1 and 2 that StateOf returns.
void CJSPPageDirectiveDialog::DoDataExchange(CDataExchange* pDX) {
    CJSPDirectiveDialog::DoDataExchange(pDX);
    // The combos are edited as text: a value that is none of their items stays as typed.
    DDX_Text(pDX, IDC_JSP_DIR_IMPORT, m_strImport);
    DDX_Text(pDX, IDC_JSP_DIR_EXTENDS, m_strExtends);
    DDX_Text(pDX, IDC_JSP_DIR_LANGUAGE, m_strLanguage);
    DDX_Control(pDX, IDC_JSP_DIR_BUFFER, m_ctrlBuffer);
    DDX_Text(pDX, IDC_JSP_DIR_BUFFER, m_nBuffer);
    DDX_Text(pDX, IDC_JSP_DIR_INFO, m_strInfo);
    DDX_Text(pDX, IDC_JSP_DIR_ERROR_PAGE, m_strErrorPage);
    DDX_Text(pDX, IDC_JSP_DIR_CONTENT_TYPE, m_strContentType);
    DDX_Text(pDX, IDC_JSP_DIR_PAGE_ENCODING, m_strPageEncoding);
    DDX_Check(pDX, IDC_JSP_DIR_SESSION, m_nSession);
    DDX_Check(pDX, IDC_JSP_DIR_THREAD_SAFE, m_nThreadSafe);
    DDX_Check(pDX, IDC_JSP_DIR_AUTO_FLUSH, m_nAutoFlush);
    DDX_Check(pDX, IDC_JSP_DIR_IS_ERROR_PAGE, m_nIsErrorPage);
}

BOOL CJSPPageDirectiveDialog::OnInitDialog() {
    // The members are filled first, because the later transfer to the controls shows whatever they
    // hold.
    for (const TextField& text : kTexts)
        this->*text.field = m_directive.Get(text.name);
    for (const StateField& state : kStates)
        this->*state.initial = this->*state.state = StateOf(m_directive.Get(state.name));
    // A page with a server page object keeps its session: the box is locked,
    // and an unchecked one shows as not given.
    CComPtr<IQXHTMLDoc> doc;
    CComPtr<IDispatch> serverPage;
    if (SUCCEEDED(hostaccess::CurrentDocument(doc)) && doc &&
        SUCCEEDED(hostaccess::DocumentServerPageObject(doc, serverPage)) && serverPage) {
        m_bSessionLocked = TRUE;
        // Only the current state moves to 2 while the initial one stays 0, so OnOK sees a change
        // and removes session="false" from the directive.
        if (m_nSession == 0)
            m_nSession = 2;
    }
    // "none" becomes 0 and a missing value 8. Otherwise atoi reads the leading digits, so "16kb"
    // becomes 16.
    CString buffer = m_directive.Get("buffer");
    if (buffer == "none")
        m_nBuffer = 0;
    else if (buffer.IsEmpty())
        m_nBuffer = kDefaultBuffer;
    else
        m_nBuffer = std::atoi(buffer);
    // Taken after the conversion, so an explicit "8kb" that is not edited counts as unchanged and
    // stays in the directive.
    m_nInitialBuffer = m_nBuffer;
    CJSPDirectiveDialog::OnInitDialog();
    for (const ComboList& list : kComboLists)
        for (const char* item : list.items)
            if (item)
                ::SendMessage(::GetDlgItem(GetSafeHwnd(), list.id), CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(item));
    if (m_bSessionLocked)
        if (CWnd* session = GetDlgItem(IDC_JSP_DIR_SESSION))
            session->EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CJSPPageDirectiveDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (BrowseURL(wParam, IDC_JSP_DIR_ERROR_PAGE_BROWSE, 0, m_strErrorPage))
        return TRUE;
    return CJSPDirectiveDialog::OnCommand(wParam, lParam);
}

void CJSPPageDirectiveDialog::OnOK() {
    // A failed exchange keeps the dialog open, before anything has been stored.
    if (!UpdateData(TRUE))
        return;
    for (const TextField& text : kTexts) {
        CString field = this->*text.field;
        field.Trim();
        StoreText(text.name, field, true);
    }
    for (const StateField& state : kStates) {
        int now = this->*state.state;
        // An untouched box leaves both the attribute and the modified flag as they were.
        if (now == this->*state.initial)
            continue;
        m_directive.m_bModified = true;
        if (now == 2)
            m_directive.Remove(state.name);
        else
            m_directive.Set(state.name, now == 1 ? "true" : "false");
    }
    // A negative size counts as 0 and is therefore stored as "none".
    if (m_nBuffer < 0)
        m_nBuffer = 0;
    if (m_nBuffer != m_nInitialBuffer) {
        m_directive.m_bModified = true;
        // The default is expressed by leaving the attribute out: changing 16 to 8 removes it, 8 to
        // 32 stores "32kb".
        if (m_nBuffer == kDefaultBuffer) {
            m_directive.Remove("buffer");
        } else {
            CString text;
            if (m_nBuffer == 0)
                text = "none";
            else
                text.Format("%dkb", m_nBuffer);
            m_directive.Set("buffer", text);
        }
    }
    EndDialog(IDOK);
}

void CJSPPageDirectiveDialog::BuildDirectiveText(CString& text) {
    // This order is separate from the tables above. An attribute added there must be added here
    // too, or it will be missing from the text.
    static constexpr const char* kOrder[] = {"import",      "extends",      "info",        "errorPage",
                                             "contentType", "pageEncoding", "language",    "session",
                                             "autoFlush",   "isThreadSafe", "isErrorPage", "buffer"};
    for (const char* name : kOrder) {
        // Values that are blank after trimming are left out.
        CString value = m_directive.Get(name);
        value.Trim();
        if (!value.IsEmpty())
            CJSPDirective::AppendAttribute(text, name, value);
    }
}

GUID CJSPPageDirectiveDialog::GetHelpGUID() const {
    return kHelpGUID;
}
