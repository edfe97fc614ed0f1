#include "host/ui/GridBrowseEdit.h"

IMPLEMENT_DYNAMIC(CGridBrowseEdit, CGridEditCtrl)

void CGridBrowseEdit::SetBrowseCallback(GridBrowseCallback pfnCallback, void* pContext) {
    m_pfnCallback = pfnCallback;
    m_pContext = pContext;
}

int CGridBrowseEdit::Browse() {
    if (!m_pfnCallback)
        return 0;
    CString text;
    GetWindowText(text);
    int answer = m_pfnCallback(this, text, m_pContext);
    if (answer == 1)
        SetWindowText(text);
    return answer;
}
