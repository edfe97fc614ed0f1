/*
 * Steps shared by the directive dialogs: running the URL picker for a clicked button, and storing
 * a field in the directive only when it differs.
 */
#include "jsp/JSPDirectiveDialog.h"

#include "host/ui/QXDOResources.h"
#include "host/widgets/URLPickerDlg.h"
#include "jsp/JSPDirective.h"

bool CJSPDirectiveDialog::BrowseURL(WPARAM wParam, int nButtonID, DWORD dwTypeMask, CString& field) {
    if (LOWORD(wParam) != nButtonID || HIWORD(wParam) != BN_CLICKED)
        return false;
    // Typed text goes into the fields first, or UpdateData(FALSE) below would put older values
    // back into the controls.
    UpdateData(TRUE);
    CQXDOResources resources;
    CURLPickerDlg picker(dwTypeMask, this, nullptr, nullptr, nullptr, m_strDocPath, nullptr, nullptr, 0, 0,
                         nullptr, 1);
    if (picker.DoModal() == IDOK) {
        field = picker.GetURL();
        UpdateData(FALSE);
    }
    return true;
}

void CJSPDirectiveDialog::StoreText(const char* name, const CString& field, bool removeEmpty) {
    if (field == m_directive.Get(name))
        return;
    m_directive.m_bModified = true;
    if (field.IsEmpty() && removeEmpty)
        m_directive.Remove(name);
    else
        m_directive.Set(name, field);
}
