#pragma once
// CPropertySheet: a modal dialog with a tab control (id AFX_IDC_TAB_CONTROL),
// one tab per page, and the buttons OK, Cancel, Apply (ID_APPLY_NOW, 0x3021,
// disabled until a page calls SetModified) and Help (shown with PSH_HASHELP).
// Pages are created when first shown. OK and Apply first ask the active page
// to let go (PSN_KILLACTIVE), then notify every page whose window exists in
// page order (PSN_APPLY); a page that refuses becomes active and the sheet
// stays open. Cancel notifies the same pages (PSN_RESET) and closes.
// Answers PSM_GETTABCONTROL, PSM_GETCURRENTPAGEHWND, PSM_SETCURSEL, PSM_CHANGED,
// PSM_UNCHANGED, PSM_APPLY, PSM_PRESSBUTTON and PSM_SETTITLE.

#include "platform/mfc/Dialog.h"

#include <vector>

class CPropertyPage;
class CTabCtrl;
class CButton;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // The sheet does not own its pages.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Activates a page (creating it when first shown); FALSE when the current page
    // or the new one refuses, or the tab cannot be selected.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CString GetTitle() const { return m_strCaption; }
    // PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW, PSBTN_HELP, as a user's click.
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);

    virtual int DoModal();
    virtual BOOL OnInitDialog();
    // The page's window sizes and the sheet's layout, in pixels.
    void RecalcLayout();

    // As MFC's m_psh: PSH_NOAPPLYNOW hides Apply, PSH_HASHELP shows Help.
    struct PropSheetHeader {
        DWORD dwFlags = 0;
        UINT nStartPage = 0;
    } m_psh;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The OK and Apply procedure: each shown page applies in turn; FALSE when
    // a page refused. A sheet whose writes must happen together wraps it.
    virtual BOOL ApplyAll(BOOL bOK);

private:
    friend class CPropertyPage;
    BOOL CreateSheetWindow();
    void CreateButtons();
    // The Cancel procedure.
    void CancelAll();
    void PageChanged(HWND hPage, BOOL bChanged);
    void UpdateApplyButton();
    BOOL ActivatePage(int nPage, BOOL bFromTab);
    LRESULT NotifyPage(CPropertyPage* pPage, UINT code, LPARAM lParam = 0);
    CRect PageRect() const;

    std::vector<CPropertyPage*> m_pages;
    std::vector<HWND> m_changedPages;
    CString m_strCaption;
    int m_nActive = -1;
    HWND m_hTab = nullptr;
    BOOL m_bModalEnded = FALSE;
};
