#pragma once
// An editable report-view list: rows of cells edited in place (an edit, a list
// or an edit with a browse button per column), an empty entry row at the end
// that becomes a new row when something is typed into it, and buttons to add,
// delete and move rows. It remembers an initial state to tell whether the user
// changed anything.

#include "platform/mfc/Collections.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ListCtrl.h"

#include <memory>
#include <vector>

class CButton;

// Kinds of in-cell editor, answered by GetColType.
enum GridColType { GRID_COL_EDIT = 0, GRID_COL_COMBO = 1, GRID_COL_BROWSE = 2 };

// Button sets of a grid (the first constructor argument).
enum GridButtons : UINT {
    GRID_BUTTON_ADD = 0x1,
    GRID_BUTTON_DELETE = 0x2,
    GRID_BUTTON_UPDOWN = 0x4,
};

// Ids of the buttons a grid creates beside itself: the grid's id plus these.
inline constexpr UINT kGridAddButtonOffset = 0x100;
inline constexpr UINT kGridDeleteButtonOffset = 0x101;
inline constexpr UINT kGridUpButtonOffset = 0x102;
inline constexpr UINT kGridDownButtonOffset = 0x103;

class CSimpleGrid : public CListCtrl, public mfc::IGridAutomation {
    DECLARE_DYNAMIC(CSimpleGrid)

public:
    // nButtons: the GridButtons the grid shows below itself; nFlags is reserved.
    CSimpleGrid(int nButtons, UINT nFlags);
    // The same, with the caption of the add button.
    CSimpleGrid(int nButtons, const char* pszAddText);
    ~CSimpleGrid() override;

    // Rows, not counting the empty entry row.
    int GetItemCount() const;
    CString GetItemText(int nRow, int nColumn) const;
    // Remembers every row's cells; IsModified compares with them.
    void SaveInitialState();
    BOOL IsModified() const;
    // Enables the buttons for the selected row.
    void EnableAppropriateButtons();

    // What a user does (and what a script does on a user's behalf).
    int GetSelectedRow() const;
    BOOL SelectRow(int nRow);
    // The add button: opens the entry row's first editable cell.
    BOOL AddRow();
    BOOL DeleteRow(int nRow);
    BOOL MoveRowUp(int nRow);
    BOOL MoveRowDown(int nRow);
    // Removes every row, the entry row too.
    BOOL DeleteAllItems();
    // Whether row nRow is the empty entry row.
    BOOL IsEmptyRow(int nRow) const;
    // The open in-cell editor, or null.
    CWnd* GetCellEditor() const;
    int GetEditRow() const { return m_nEditRow; }
    int GetEditColumn() const { return m_nEditColumn; }
    // Closes the editor; with bCommit its text goes into the cell.
    BOOL EndEdit(BOOL bCommit);
    // The browse of the open editor (a browse column): its callback, or else
    // OnBrowseCell. What is chosen lands in the cell; a cancelled browse changes
    // nothing. A script's `browse` and the editor's button and keys come here.
    BOOL BrowseCell();
    // True while a browse button's chooser runs: a dialog taking the focus from
    // the cell's editor does not close it, so the chosen text reaches the cell.
    bool IsBrowsing() const { return m_bBrowsing; }
    // The open editor's browse button was clicked, or F4 or Alt+Down pressed in
    // it: BrowseCell, then the focus goes back into the edit when it is still
    // open, else to the grid when the chooser left it nowhere.
    void OnBrowseButtonClicked();
    // The focused cell is the selected row's cell in the focused column (the
    // column last clicked, edited or reached by the arrows). F2 or typing
    // starts editing it.
    int GetFocusedColumn() const { return m_nFocusColumn; }
    BOOL EditFocusedCell();
    // Tab and Shift+Tab in an editor: commits it and edits the next (previous)
    // editable cell, row after row; past the last cell the focus leaves the grid.
    BOOL EditNextCell(BOOL bBack);
    // A key in an in-cell editor (bAlt: pressed with Alt): Return commits,
    // Escape cancels, Tab and Shift+Tab move; in a browse cell F4 and Alt+Down
    // browse, as they open a drop-down list. TRUE when the grid took the key.
    BOOL OnEditorKey(UINT nChar, BOOL bAlt = FALSE);
    // The focus left the open editor pEditor for pNewWnd (null: for no window).
    // Leaving the field commits it, as in a spreadsheet, and the focus goes on
    // where it was going; moving within the editor (to its browse button) or
    // to the chooser of a running browse keeps the edit open.
    void OnEditorFocusLost(CWnd* pEditor, CWnd* pNewWnd);
    // The buttons the grid created (null when it has none of that kind).
    CButton* GetAddButton() const { return m_pAddButton.get(); }
    CButton* GetDeleteButton() const { return m_pDeleteButton.get(); }
    CButton* GetUpButton() const { return m_pUpButton.get(); }
    CButton* GetDownButton() const { return m_pDownButton.get(); }

    // A script's grid action, carried out as a user would.
    mfc::InputResult AutomateGrid(mfc::GridVerb verb, int row, int column, const std::string& text) override;
    int FocusedColumn() const override { return m_nFocusColumn; }
    int EntryRow() const override;
    std::string EntryRowHint() const override;

    // Overridables, in this order.
    virtual BOOL CanAddItems();
    virtual BOOL CanDelete(int nRow);
    virtual BOOL IsEditing();
    // Appends the empty entry row (once); nColumn is the column the add button
    // opens, bSelect selects the row.
    virtual int AddEmptyItem(int nColumn, BOOL bSelect);
    virtual BOOL DeleteItem(int nRow);
    virtual BOOL ColIsEditable(int nColumn);
    virtual int GetColType(int nColumn);
    virtual CString GetFileBrowserFilterString(int nColumn);
    virtual CString GetKovrinServerName();
    virtual DWORD GetComboboxStyle(int nColumn);
    virtual void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings);
    virtual void SwitchItems(int nRow1, int nRow2);
    // Fits the columns to the control (nColumn -1: all of them in proportion)
    // and places the buttons below the list.
    virtual void RecalcLayout(int nColumn);
    virtual int MeasureItem(int nRow);
    // Opens the in-cell editor over a cell.
    virtual void EditCell(int nRow, int nColumn);
    // Builds the in-cell editor of a cell (by GetColType); the grid owns it.
    virtual std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn);

protected:
    // A cell's text was committed from its editor (the row may just have left
    // the entry row). Derived grids react here.
    virtual void OnCellChanged(int nRow, int nColumn);
    // A browse column's button: TRUE when text was changed.
    virtual BOOL OnBrowseCell(int nRow, int nColumn, CString& text);

    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    void OnAddClicked();
    void OnDeleteClicked();
    void OnUpClicked();
    void OnDownClicked();

    int RawRowCount() const { return CListCtrl::GetItemCount(); }

private:
    void CreateButtons();
    // The editable column nearest nColumn, stepping by nStep (±1); -1 when none.
    int EditableColumnFrom(int nColumn, int nStep);
    CWnd* OwnerOfButtons() const;
    // Closes the editor as EndEdit does; bFocusGrid: the grid takes the focus
    // when the editor had it.
    BOOL CloseEditor(BOOL bCommit, bool bFocusGrid);
    // BrowseCell's work, inside its count of calls.
    BOOL BrowseOpenCell();

    UINT m_nButtons;
    CString m_strAddText;
    int m_nEntryColumn = 0;
    bool m_bHasEmptyItem = false;
    std::vector<std::vector<CString>> m_initialState;
    std::unique_ptr<CWnd> m_pEditor;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    bool m_bBrowsing = false;
    // BrowseCell calls under way, and an editor closed during one: the click
    // of its button may still be on the stack, so the object outlives its
    // windows until the next edit or browse.
    int m_nBrowseCalls = 0;
    std::unique_ptr<CWnd> m_pEndedEditor;
    int m_nFocusColumn = 0;
    std::unique_ptr<CButton> m_pAddButton;
    std::unique_ptr<CButton> m_pDeleteButton;
    std::unique_ptr<CButton> m_pUpButton;
    std::unique_ptr<CButton> m_pDownButton;

    DECLARE_MESSAGE_MAP()

    friend class CGridEditCtrl;
    friend class CGridComboboxCtrl;
    friend class CGridBrowseEdit;
};
