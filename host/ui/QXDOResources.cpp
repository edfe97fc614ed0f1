#include "host/ui/QXDOResources.h"

// The library's own dialogs (choosers) are shown by the display and need no
// templates, so the module in force stays current; what the guard guarantees is
// that whatever a dialog inside it switches to is undone on the way out.
CQXDOResources::CQXDOResources() : m_pPrevious(mfc::AfxGetResourceModule()) {}

CQXDOResources::~CQXDOResources() {
    mfc::AfxSetResourceModule(m_pPrevious);
}
