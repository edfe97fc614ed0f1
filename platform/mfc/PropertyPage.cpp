/*
 * Turns the notifications of a property sheet into virtual calls on one page and turns their
 * answers back into result codes. The sheet creates the window through CreatePage, then sends
 * WM_NOTIFY messages that OnNotify dispatches. Control values move with UpdateData: out of the
 * controls when the page is left, into them when it is shown again. In the other direction,
 * SetModified reports pending changes to the sheet.
 */
#include "platform/mfc/PropertyPage.h"

#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {
    m_bIsPage = true;
}

CPropertyPage::CPropertyPage(const mfc::DialogTemplate& dialogTemplate, UINT nIDCaption)
    : CDialog(dialogTemplate), m_nIDCaption(nIDCaption) {
    m_bIsPage = true;
}

CPropertyPage::~CPropertyPage() {
    // The sheet keeps a plain pointer to the page, so the page must leave its list before it goes
    // away.
    if (m_pSheet) {
        m_pSheet->RemovePage(this);
    }
}

void CPropertyPage::SetModified(BOOL bChanged) {
    m_bModified = bChanged;
    // The flag is stored in any case, but the sheet identifies a changed page by its window, so it
    // is told only once both windows exist.
    if (m_pSheet && m_pSheet->m_hWnd && m_hWnd) {
        ::SendMessage(m_pSheet->m_hWnd, bChanged ? PSM_CHANGED : PSM_UNCHANGED,
                      reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
}

BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive) {
        m_bFirstSetActive = FALSE;
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnOK() {
    // OnNotify clears this flag before calling OnOK and reads it afterwards, so an override
    // refuses OK by returning without calling this member.
    m_bOKAccepted = TRUE;
    m_bModified = FALSE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

CString CPropertyPage::GetCaption() const {
    if (!m_strCaption.IsEmpty()) {
        return m_strCaption;
    }
    if (m_nIDCaption != 0) {
        CString caption;
        if (caption.LoadString(m_nIDCaption)) {
            return caption;
        }
    }
    if (m_pTemplate) {
        return CString(m_pTemplate->caption);
    }
    if (const mfc::ResourceModule* module = mfc::AfxGetResourceModule()) {
        if (const mfc::DialogTemplate* t = module->FindDialog(static_cast<int>(m_nIDTemplate))) {
            return CString(t->caption);
        }
    }
    return CString();
}

CSize CPropertyPage::GetTemplateSize() {
    const mfc::DialogTemplate& t = ResolveTemplate();
    return CSize(t.cx, t.cy);
}

BOOL CPropertyPage::CreatePage(CPropertySheet* pSheet) {
    const mfc::DialogTemplate& t = ResolveTemplate();
    if (!CreateFromTemplate(t, pSheet, WS_CHILD | DS_CONTROL,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | WS_DISABLED)) {
        return FALSE;
    }
    // InitializeDialog can run code that destroys the window, so the handle is copied first and
    // tested afterwards.
    HWND self = m_hWnd;
    if (mfc::detail::WindowRecord* rec = mfc::detail::Lookup(self)) {
        rec->exStyle |= WS_EX_CONTROLPARENT;
    }
    InitializeDialog();
    return ::IsWindow(self);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Only notifications from the sheet's own window are page events; those from the page's
    // controls go on to CDialog.
    if (!header || !m_pSheet || header->hwndFrom != m_pSheet->m_hWnd) {
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    switch (header->code) {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *pResult = OnKillActive() ? FALSE : TRUE;
        return TRUE;
    case PSN_APPLY: {
        // ApplyAll passes its bOK here: nonzero for OK, zero for Apply.
        const bool fromOK = reinterpret_cast<PSHNOTIFY*>(lParam)->lParam != 0;
        if (fromOK) {
            m_bOKAccepted = FALSE;
            OnOK();
            *pResult = m_bOKAccepted ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        } else {
            *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        }
        return TRUE;
    }
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = OnQueryCancel() ? FALSE : TRUE;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

LRESULT CPropertyPage::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CDialog::DefWindowProc(message, wParam, lParam);
}
