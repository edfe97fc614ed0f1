#pragma once
// The in-cell editor of a browse column: a text field with a browse button
// ("...") at the cell's right end, in room the field gives up. The button, F4
// and Alt+Down (the keys that open a drop-down list) run the grid's browse of
// the cell: a callback (a file or URL chooser), or else the grid's own. The
// callback answers 1 when it changed the text and 2 when the user cancelled.

#include "host/ui/GridEditCtrl.h"
#include "platform/mfc/CString.h"

#include <memory>

class CButton;
class CGridBrowseEdit;

// text holds the field's text and receives the chosen one.
using GridBrowseCallback = int (*)(CGridBrowseEdit* pEdit, CString& text, void* pContext);

class CGridBrowseEdit : public CGridEditCtrl {
    DECLARE_DYNAMIC(CGridBrowseEdit)

public:
    explicit CGridBrowseEdit(CSimpleGrid* pGrid);
    ~CGridBrowseEdit() override;

    void SetBrowseCallback(GridBrowseCallback pfnCallback, void* pContext);
    // Runs the callback; answers its result (0 without one). The grid's
    // BrowseCell calls it: the button and the keys go through the grid.
    int Browse();
    // The browse button, or nullptr before the edit is created.
    CButton* GetBrowseButton() const;

protected:
    // Creates the button beside the edit, in the grid.
    void PreSubclassWindow() override;
    // The button goes with the edit.
    void OnDestroy();

private:
    class CCellButton;
    GridBrowseCallback m_pfnCallback = nullptr;
    void* m_pContext = nullptr;
    std::unique_ptr<CCellButton> m_pButton;

    DECLARE_MESSAGE_MAP()
};
