/*
 * URL fields that check their text with WinInet and fill it from a modal picker. The mode given at
 * construction selects the picker's type mask, and an optional callback supplies its file filters.
 * A confirmed browse stores the picker's folder, sets the value and then notifies the parent; a
 * cancelled one changes nothing in the control.
 */
#include "controls/URLEditCtrls.h"

#include "host/ui/QXDOResources.h"
#include "host/widgets/URLPickerDlg.h"
#include "platform/mfc/Collections.h"
#include "platform/win/WinError.h"
#include "platform/win/WinInet.h"
#include "res/resource.h"

#include <vector>

IMPLEMENT_DYNAMIC(CURLEditCtrl, CQXBrowseEdit)

CURLEditCtrl::CURLEditCtrl(UINT nAttributeID, int nURLPickerMode, URLFilterCallback pfnFilters,
                           void* pFilterContext)
    : CQXBrowseEdit(1), CAttributeCtrl(nAttributeID), m_nURLPickerMode(nURLPickerMode),
      m_pfnFilters(pfnFilters), m_pFilterContext(pFilterContext) {}

bool CURLEditCtrl::IsValidURL(const char* value) {
    // Running out of buffer does not mean a bad URL. WinInet then puts the size it needs into
    // length, and the second call decides.
    std::vector<char> buffer(INTERNET_MAX_URL_LENGTH);
    DWORD length = static_cast<DWORD>(buffer.size());
    if (InternetCanonicalizeUrlA(value, buffer.data(), &length, 0))
        return true;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return false;
    // A long URL: once more with the length the first call asked for.
    buffer.resize(static_cast<size_t>(length) + 1);
    length = static_cast<DWORD>(buffer.size());
    return InternetCanonicalizeUrlA(value, buffer.data(), &length, 0) != FALSE;
}

BOOL CURLEditCtrl::IsValueValid(UINT* pMsgId) {
    if (IsValidURL(GetControlValue()))
        return TRUE;
    if (pMsgId)
        *pMsgId = IDS_URL_NOT_VALID;
    return FALSE;
}

// The values are bit masks: mode 8 (0x600) contains mode 7's bit 0x200, and the default 0x7F
// covers the bits of modes 1 to 4 but none of modes 5 to 8.
DWORD CURLEditCtrl::TypeMaskForMode(int nMode) {
    switch (nMode) {
    case 1:
        return 0x7;
    case 2:
        return 0x10;
    case 3:
        return 0x20;
    case 4:
        return 0x40;
    case 5:
        return 0x80;
    case 6:
        return 0x100;
    case 7:
        return 0x200;
    case 8:
        return 0x600;
    default:
        return 0x7F;
    }
}

CString CURLEditCtrl::GetCurrentPageDirectory() {
    // A folder remembered from a browse wins; the edited page's folder is worked out on each call
    // and not stored.
    if (!m_strCurrentPageDirectory.IsEmpty())
        return m_strCurrentPageDirectory;
    return CURLPickerDlg::DirectoryOf(GetFullPath());
}

void CURLEditCtrl::OnBrowse() {
    DWORD mask = TypeMaskForMode(m_nURLPickerMode);
    CStringList filters;
    if (m_pfnFilters)
        m_pfnFilters(&filters, m_pFilterContext);

    CQXDOResources resources;
    CURLPickerDlg picker(mask, GetParent(), GetControlValue(), nullptr, nullptr, GetFullPath(), GetProject(),
                         &filters, 0, 0, nullptr, 1);
    if (picker.DoModal() != IDOK)
        return;
    m_strCurrentPageDirectory = picker.GetCurrentPageDirectory();
    if (m_nURLPickerMode == 5)
        m_strJavaClassDirectory = picker.GetJavaClassDirectory(1);
    SetControlValue(picker.GetURL());
    // SendMessage returns only after the parent has handled it. As the value is already set, a
    // handler that reads the field finds the new URL; wParam tells it which attribute changed.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_URL_BROWSED, GetAttributeNameID(), 0);
}

CHrefEditCtrl::CHrefEditCtrl() : CURLEditCtrl(IDS_ATTR_HREF, 1) {}
