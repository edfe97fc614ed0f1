#pragma once
// CPropertyPage: one tab of a CPropertySheet, a child dialog created the first
// time it is shown. The sheet's notifications arrive as MFC's virtuals:
// PSN_SETACTIVE -> OnSetActive, PSN_KILLACTIVE -> OnKillActive, PSN_APPLY from
// the Apply button -> OnApply, PSN_APPLY from OK -> OnOK, PSN_RESET -> OnReset.

#include "platform/mfc/Dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    CPropertyPage(const mfc::DialogTemplate& dialogTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    // Tells the sheet whether this page has changes to apply (drives its Apply button).
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // Accepts the activation. The base reloads the controls (UpdateData(FALSE)) on
    // every activation but the first.
    virtual BOOL OnSetActive();
    // Accepts leaving the page. The base saves the controls (UpdateData(TRUE)).
    virtual BOOL OnKillActive();
    // Apply pressed: write the changes. The base calls OnOK and answers TRUE.
    virtual BOOL OnApply();
    // OK pressed: write the changes. Reaching this base member is what tells the
    // sheet that the page accepted OK; a page that fails does not call it.
    void OnOK() override;
    // Cancel pressed. The base calls OnCancel.
    virtual void OnReset();
    void OnCancel() override;
    virtual BOOL OnQueryCancel();

    // The tab's caption: the caption string when an id was given, else the template's caption.
    CString GetCaption() const;
    void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption; }
    UINT GetCaptionID() const { return m_nIDCaption; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The template's size in dialog units.
    CSize GetTemplateSize();

    // As MFC's m_psp: PSP_HASHELP asks for a Help button.
    struct PropSheetPage {
        DWORD dwFlags = 0;
    } m_psp;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertySheet;
    using CDialog::ResolveTemplate;
    // Creates the page's window inside the sheet (OnInitDialog runs).
    BOOL CreatePage(CPropertySheet* pSheet);

    UINT m_nIDCaption = 0;
    CString m_strCaption;
    CPropertySheet* m_pSheet = nullptr;
    BOOL m_bModified = FALSE;
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bOKAccepted = FALSE;
};
