/*
 * Lets the user pick a server component from a tree and set its interface and login bindings. The
 * constructor copies the fields of the grid's data object into the dialog's members,
 * DoDataExchange moves them to and from the controls, and OnOK writes them back, so leaving
 * without OK changes nothing in that object. Handlers that change members first save the controls
 * with UpdateData(TRUE) and then show the result with UpdateData(FALSE). The password field is
 * masked or unmasked according to its bind type.
 */
#include "server/CSelectComponentDialog.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Edit.h"
#include "res/components.h"
#include "res/resource.h"
#include "server/CQXKovrinComponentGridData.h"
#include "server/ComponentVarsGrid.h"

namespace {

constexpr GUID kHelpGUID = {0xE1CA9201, 0xF375, 0x11D2, {0x93, 0xED, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};

} // namespace

BEGIN_MESSAGE_MAP(CSelectComponentDialog, CQXDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_COMPONENTS_SELECT_TREE, OnTreeSelChanged)
ON_BN_CLICKED(IDC_COMPONENTS_SELECT_SERVERS, OnKovrinServers)
ON_CBN_SELCHANGE(IDC_COMPONENTS_SELECT_USER_TYPE, OnUserIDBindTypeChanged)
ON_CBN_SELCHANGE(IDC_COMPONENTS_SELECT_PASSWORD_TYPE, OnPasswordBindTypeChanged)
ON_CBN_EDITCHANGE(IDC_COMPONENTS_SELECT_PASSWORD_TYPE, MaskPasswordValue)
END_MESSAGE_MAP()

CSelectComponentDialog::CSelectComponentDialog(CObject* pContext, CWnd* pParentWnd)
    : CQXDialog(IDD_COMPONENTS_SELECT, pParentWnd),
      m_pData(dynamic_cast<CQXKovrinComponentGridData*>(pContext)) {
    // A context of another type, or null, leaves the members at their defaults; the dialog then
    // works without a data object, and later uses of m_pData test for it.
    if (!m_pData) {
        return;
    }
    m_strServer = m_pData->m_strServer;
    m_strComponent = m_pData->m_strComponent;
    m_strInterface = m_pData->m_strInterface;
    m_strUserIDValue = m_pData->m_strUserIDValue;
    m_strUserIDBindType = m_pData->m_strUserIDBindType;
    m_strPasswordValue = m_pData->m_strPasswordValue;
    m_strPasswordBindType = m_pData->m_strPasswordBindType;
}

// Turns "Pkg/Comp" into "Pkg::Comp". A name without a slash, or starting with one, gives an empty
// string. FillInterfaces uses the result to choose among several interfaces.
CString CSelectComponentDialog::DefaultInterfaceName(const CString& component) {
    const int slash = component.Find('/');
    if (slash <= 0) {
        return CString();
    }
    return component.Left(slash) + "::" + component.Mid(slash + 1);
}

GUID CSelectComponentDialog::GetHelpGUID() const {
    return kHelpGUID;
}

void CSelectComponentDialog::DoDataExchange(CDataExchange* pDX) {
    CQXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPONENTS_SELECT_TREE, m_tree);
    DDX_Control(pDX, IDC_COMPONENTS_SELECT_INTERFACE, m_comboInterface);
    DDX_Text(pDX, IDC_COMPONENTS_SELECT_COMPONENT, m_strComponent);
    DDX_Text(pDX, IDC_COMPONENTS_SELECT_SERVER, m_strServer);
    // Exact: an empty field must not pick the list's first entry, as a prefix match would.
    DDX_CBStringExact(pDX, IDC_COMPONENTS_SELECT_USER_TYPE, m_strUserIDBindType);
    DDX_CBStringExact(pDX, IDC_COMPONENTS_SELECT_USER_VALUE, m_strUserIDValue);
    DDX_CBStringExact(pDX, IDC_COMPONENTS_SELECT_PASSWORD_TYPE, m_strPasswordBindType);
    DDX_CBStringExact(pDX, IDC_COMPONENTS_SELECT_PASSWORD_VALUE, m_strPasswordValue);
    // The interface combo is a list: it shows the field only when it holds it.
    if (pDX->m_bSaveAndValidate) {
        // With nothing selected the member keeps its value, so an interface that the list could
        // not show is not wiped by saving.
        const int selected = m_comboInterface.GetCurSel();
        if (selected >= 0) {
            m_comboInterface.GetLBText(selected, m_strInterface);
        }
    } else {
        m_comboInterface.SetCurSel(m_comboInterface.FindStringExact(-1, m_strInterface));
    }
    // With one entry or none there is nothing to choose. Because this runs on each exchange,
    // refilling the list has to be followed by UpdateData to refresh the state.
    m_comboInterface.EnableWindow(m_comboInterface.GetCount() > 1);
}

BOOL CSelectComponentDialog::OnInitDialog() {
    CQXDialog::OnInitDialog();
    // The bind types must be in both lists before UpdateData(FALSE) below, since an exact match
    // can select only an entry that exists.
    for (UINT id : {IDS_PAGE_PARAMETER, IDS_PAGE_VARIABLE, IDS_CONSTANT, IDS_SESSION_VARIABLE}) {
        const CString bindType = tp::framework::LoadStringOrThrow(id);
        for (int combo : {IDC_COMPONENTS_SELECT_USER_TYPE, IDC_COMPONENTS_SELECT_PASSWORD_TYPE}) {
            ::SendMessage(::GetDlgItem(m_hWnd, combo), CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(bindType)));
        }
    }
    m_componentTree.Initialize();
    FillTree();
    // No component has been picked in the tree yet, so the stored interface is put in as the sole
    // entry; otherwise the exact search in DoDataExchange would not find it.
    if (!m_strInterface.IsEmpty()) {
        m_comboInterface.SetCurSel(m_comboInterface.AddString(m_strInterface));
    }
    UpdateData(FALSE);
    // Must follow UpdateData(FALSE), because the mask depends on the bind type that the combo now
    // shows.
    MaskPasswordValue();
    // Disabled as well as hidden, since a hidden button that is still enabled can be triggered by
    // its keyboard mnemonic.
    if (CWnd* servers = GetDlgItem(IDC_COMPONENTS_SELECT_SERVERS)) {
        servers->EnableWindow(FALSE);
        servers->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CSelectComponentDialog::FillTree() {
    // Servers, packages and components: three levels, each a list of the one above.
    for (const CKovrinComponentTree::Item& server : m_componentTree.Items()) {
        const HTREEITEM serverItem = m_tree.InsertItem(server.text);
        for (const CKovrinComponentTree::Item& package : server.children) {
            const HTREEITEM packageItem = m_tree.InsertItem(package.text, serverItem);
            for (const CKovrinComponentTree::Item& component : package.children) {
                m_tree.InsertItem(component.text, packageItem);
            }
        }
    }
}

void CSelectComponentDialog::OnTreeSelChanged(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) {
    *pResult = 0;
    // The tree control and m_componentTree are separate structures; the item's path selects the
    // matching entry in the latter, which then supplies the names and the server.
    const HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected || !m_componentTree.SelectPath(mfc::TreeItemPath(m_tree.m_hWnd, selected).c_str())) {
        return;
    }
    // Selecting a server or package gives no component name, so the fields keep the previous
    // choice.
    if (m_componentTree.GetSelectedComponentName().IsEmpty()) {
        return;
    }
    UpdateData(TRUE); // the bind fields as the user has left them
    m_strServer = m_componentTree.GetSelectedServerName();
    m_strComponent = m_componentTree.GetSelectedComponentName();
    // Needs m_strComponent already set, because the preferred interface name is derived from it.
    FillInterfaces();
    // The server's login name is only a default: a user ID already entered, and saved by the
    // UpdateData above, is kept. The bind type becomes the constant one because the name is a
    // literal value.
    if (m_strUserIDValue.IsEmpty()) {
        if (CKovrinServer* server = m_componentTree.GetSelectedServer()) {
            m_strUserIDValue = server->GetLoginName();
            m_strUserIDBindType = tp::framework::LoadStringOrThrow(IDS_CONSTANT);
        }
    }
    UpdateData(FALSE);
}

// Refills the list and sets only the member; the caller's UpdateData(FALSE) then selects the entry
// and enables or disables the combo.
void CSelectComponentDialog::FillInterfaces() {
    CStringArray interfaces;
    const int count = m_componentTree.GetInterfacesArray(interfaces);
    m_comboInterface.ResetContent();
    for (int i = 0; i < count; ++i) {
        m_comboInterface.AddString(interfaces[i]);
    }
    if (count == 0) {
        m_strInterface.Empty();
        return;
    }
    if (count == 1) {
        m_strInterface = interfaces[0];
        return;
    }
    // With several interfaces the first is the fallback, and the one named after the component
    // wins wherever it stands: for "Pkg/Comp" that is "Pkg::Comp".
    const CString preferred = DefaultInterfaceName(m_strComponent);
    m_strInterface = interfaces[0];
    for (int i = 0; i < count; ++i) {
        if (interfaces[i] == preferred) {
            m_strInterface = preferred;
        }
    }
}

// Offers the page's parameter or variable names to match the chosen bind type. Without a data
// object or owner grid it leaves the value field alone.
void CSelectComponentDialog::FillValueNames(int bindTypeId, int valueId) {
    CComponentVarsGrid* grid = m_pData ? m_pData->GetOwnerGrid() : nullptr;
    if (!grid) {
        return;
    }
    auto* bindType = static_cast<CComboBox*>(GetDlgItem(bindTypeId));
    auto* value = static_cast<CComboBox*>(GetDlgItem(valueId));
    if (!bindType || !value) {
        return;
    }
    CString type;
    if (const int selected = bindType->GetCurSel(); selected >= 0) {
        bindType->GetLBText(selected, type);
    }
    IHTMLTagPropertySheet* sheet = grid->GetSheet();
    CStringList* names = nullptr;
    if (sheet && type == tp::framework::LoadStringOrThrow(IDS_PAGE_PARAMETER)) {
        names = sheet->GetParametersList();
    } else if (sheet && type == tp::framework::LoadStringOrThrow(IDS_PAGE_VARIABLE)) {
        names = sheet->GetVariablesList();
    }
    // The old value is cleared whatever the new type is, since a name or literal of the former
    // type would not fit. Constants and session variables get an empty list to type into.
    value->ResetContent();
    value->SetWindowText("");
    for (POSITION pos = names ? names->GetHeadPosition() : nullptr; pos;) {
        value->AddString(names->GetNext(pos));
    }
}

void CSelectComponentDialog::MaskPasswordValue() {
    auto* bindType = static_cast<CComboBox*>(GetDlgItem(IDC_COMPONENTS_SELECT_PASSWORD_TYPE));
    auto* value = static_cast<CComboBox*>(GetDlgItem(IDC_COMPONENTS_SELECT_PASSWORD_VALUE));
    CEdit* edit = value ? value->GetEditCtrl() : nullptr;
    if (!bindType || !edit) {
        return;
    }
    // The chosen item, else what was typed (a selection change comes before the text follows it).
    CString type;
    // While a selection-change notice is handled the edit text can still be the old one, so the
    // selected item takes precedence.
    if (const int selected = bindType->GetCurSel(); selected >= 0) {
        bindType->GetLBText(selected, type);
    } else {
        bindType->GetWindowText(type);
    }
    bool namesAVariable = false;
    for (UINT id : {IDS_PAGE_PARAMETER, IDS_PAGE_VARIABLE, IDS_SESSION_VARIABLE}) {
        // Case is ignored because the type may have been typed by hand. Text that matches none of
        // the three, even an empty field, keeps the value masked.
        namesAVariable = namesAVariable || type.CompareNoCase(tp::framework::LoadStringOrThrow(id)) == 0;
    }
    // A password is never shown: once the value stops being one, what was typed there goes.
    if (namesAVariable && edit->GetPasswordChar() != 0) {
        // Clearing comes before the mask is lifted, so the password does not appear for a moment.
        // If the field was already unmasked, as when going from one variable type to another, its
        // text stays.
        value->SetWindowText("");
    }
    edit->SetPasswordChar(namesAVariable ? 0 : '*');
}

void CSelectComponentDialog::OnOK() {
    // If the exchange fails, the dialog stays open and the data object is untouched.
    if (!UpdateData(TRUE)) {
        return;
    }
    if (m_pData) {
        m_pData->m_strServer = m_strServer;
        m_pData->m_strComponent = m_strComponent;
        m_pData->m_strInterface = m_strInterface;
        m_pData->m_strUserIDValue = m_strUserIDValue;
        m_pData->m_strUserIDBindType = m_strUserIDBindType;
        m_pData->m_strPasswordValue = m_strPasswordValue;
        m_pData->m_strPasswordBindType = m_strPasswordBindType;
    }
    EndDialog(IDOK);
}
