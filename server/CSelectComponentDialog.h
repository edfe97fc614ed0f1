#pragma once
// "Select Zentrix Component": the tree of the sheet's servers, their packages
// and components; choosing a component shows its server, its name and its
// interfaces, and fills in the server's login name as a constant user ID when
// none is given. OK writes the server, component, interface and the four
// bind fields into the component variable; Cancel leaves it untouched. A
// password value that is the password itself is shown masked.

#include "host/components/CKovrinComponentTree.h"
#include "host/ui/QXDialog.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/TreeCtrl.h"
#include "res/components.h"

class CQXKovrinComponentGridData;

class CSelectComponentDialog : public CQXDialog {
public:
    // pContext: the component variable edited (any other object, or null, edits nothing).
    CSelectComponentDialog(CObject* pContext, CWnd* pParentWnd);

    // "package/Class" of the chosen component, for the grid's cell.
    CString GetComponentText() const { return m_strComponent; }

    // The interface a component offers by default: "package::Class" for "package/Class",
    // empty when the name has no "/" after its first character.
    static CString DefaultInterfaceName(const CString& component);

    GUID GetHelpGUID() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnTreeSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnKovrinServers() {}
    void OnUserIDBindTypeChanged() {
        FillValueNames(IDC_COMPONENTS_SELECT_USER_TYPE, IDC_COMPONENTS_SELECT_USER_VALUE);
    }
    void OnPasswordBindTypeChanged() {
        FillValueNames(IDC_COMPONENTS_SELECT_PASSWORD_TYPE, IDC_COMPONENTS_SELECT_PASSWORD_VALUE);
        MaskPasswordValue();
    }
    // The password value shows bullets unless the bind type names a page
    // parameter, page variable or session variable: a constant (or a value
    // typed before any bind type is chosen) is the password itself. Unmasking
    // empties the value, so that a password typed there never shows.
    void MaskPasswordValue();
    // The value combo offers the sheet's names of the chosen bind type (page
    // parameters or page variables; none for the others).
    void FillValueNames(int bindTypeId, int valueId);
    void FillTree();
    void FillInterfaces();

    CQXKovrinComponentGridData* m_pData;
    CKovrinComponentTree m_componentTree;
    CTreeCtrl m_tree;
    CComboBox m_comboInterface;
    CString m_strServer;
    CString m_strComponent;
    CString m_strInterface;
    CString m_strUserIDValue;
    CString m_strUserIDBindType;
    CString m_strPasswordValue;
    CString m_strPasswordBindType;

    DECLARE_MESSAGE_MAP()
};
