#pragma once
// The installed-controls chooser: one of the display's choosers (kind
// "control") listing the names of the classes of the control category; a
// script answers with `pick NAME`. The chosen control's class id comes back
// without braces.

#include "platform/mfc/CString.h"

#include <vector>

class CWnd;

class CInsertActiveXDialog {
public:
    CInsertActiveXDialog(int nFlags, CWnd* pParent);

    // IDOK when an installed control was chosen, IDCANCEL otherwise.
    int DoModal();
    CString GetActiveXClassID() const { return m_strClassID; }

    struct Control {
        CString name;
        CString classId; // without braces
    };
    // The installed controls by the component category manager, sorted by name.
    static std::vector<Control> InstalledControls();

private:
    CWnd* m_pParent;
    CString m_strClassID;
};
