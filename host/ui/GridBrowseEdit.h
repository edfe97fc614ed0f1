#pragma once
// The in-cell editor of a browse column: a text field whose browse button runs
// a callback (a file or URL chooser). The callback answers 1 when it changed
// the text and 2 when the user cancelled.

#include "host/ui/GridEditCtrl.h"
#include "platform/mfc/CString.h"

class CGridBrowseEdit;

// text holds the field's text and receives the chosen one.
using GridBrowseCallback = int (*)(CGridBrowseEdit* pEdit, CString& text, void* pContext);

class CGridBrowseEdit : public CGridEditCtrl {
    DECLARE_DYNAMIC(CGridBrowseEdit)

public:
    explicit CGridBrowseEdit(CSimpleGrid* pGrid) : CGridEditCtrl(pGrid) {}

    void SetBrowseCallback(GridBrowseCallback pfnCallback, void* pContext);
    // The browse button: runs the callback; answers its result (0 without one).
    int Browse();

private:
    GridBrowseCallback m_pfnCallback = nullptr;
    void* m_pContext = nullptr;
};
