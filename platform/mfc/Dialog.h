#pragma once
// CDialog: a dialog created from a template (mfc::DialogTemplate of the current
// resource module, or one given in code): the controls with their ids, styles
// and rectangles in dialog units mapped to pixels with the dialog font's
// metrics, the DLGINIT combo items, data exchange, and the modal loop.

#include "platform/mfc/Wnd.h"

class CDataExchange;
namespace mfc {
struct DialogTemplate;
}

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A dialog from a template built in code; the template must outlive the dialog's window.
    explicit CDialog(const mfc::DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates, runs the modal loop until EndDialog, destroys the window; answers
    // the EndDialog result, or -1 when the dialog could not be created.
    virtual int DoModal();
    using CWnd::Create; // the window-class form stays callable beside this one
    // Creates the dialog modeless (as a child when the template has WS_CHILD).
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const mfc::DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    // Adds the template's DLGINIT combo items, runs UpdateData(FALSE); TRUE lets
    // the dialog put the focus on its first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Runs DoDataExchange; FALSE when a DDX/DDV check failed (it has shown its message).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    const mfc::DialogTemplate* GetTemplate() const { return m_pTemplate; }
    void SetTemplate(const mfc::DialogTemplate* dialogTemplate) { m_pTemplate = dialogTemplate; }

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Creates the window and its controls from the template (no WM_INITDIALOG yet).
    BOOL CreateFromTemplate(const mfc::DialogTemplate& dialogTemplate, CWnd* pParentWnd, DWORD extraStyle,
                            DWORD removeStyle);
    // Sends WM_INITDIALOG and applies its answer (the default focus).
    void InitializeDialog();
    // The template to create from: the one set, else m_nIDTemplate from the current module.
    const mfc::DialogTemplate& ResolveTemplate();

    const mfc::DialogTemplate* m_pTemplate = nullptr;
    UINT m_nDefID = IDOK;
    // A property page is a dialog that takes no IDOK / IDCANCEL commands of its own.
    bool m_bIsPage = false;

private:
    void OnOKCommand();
    void OnCancelCommand();

protected:
    DECLARE_MESSAGE_MAP()
};

// Shows a message box through the display, owned by the active modal window.
namespace mfc {
// The title of a message box shown over owner: the title of the sheet or
// dialog the user works in ("tagprops" when it has none).
std::string MessageBoxCaption(HWND owner);
// The style with the icon its buttons imply when it names none.
UINT WithDefaultIcon(UINT style);
} // namespace mfc

// Shown over the active modal window, titled as it is, with the icon the
// style asks for (or the one its buttons imply).
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The prompt is a string of the current resource module.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
