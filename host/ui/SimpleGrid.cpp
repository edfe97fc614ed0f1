/*
 * Makes a list control editable cell by cell, with optional Add, Delete, Up and Down buttons in
 * its parent. EditCell commits the open editor, selects the row and opens a new one from
 * NewGridCtrlEx; CloseEditor writes the text back and reports a change through OnCellChanged. One
 * editor is open at a time, in m_pEditor, with its cell in m_nEditRow and m_nEditColumn. While
 * m_bHasEmptyItem is set, the last list row is an entry row, which RawRowCount includes and
 * GetItemCount leaves out.
 */
#include "host/ui/SimpleGrid.h"

#include "host/ui/GridBrowseEdit.h"
#include "host/ui/GridComboboxCtrl.h"
#include "host/ui/GridEditCtrl.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/UserInput.h"

#include <utility>

IMPLEMENT_DYNAMIC(CSimpleGrid, CListCtrl)

BEGIN_MESSAGE_MAP(CSimpleGrid, CListCtrl)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {

// A button of the grid's set: its click goes to the grid, not to the page.
class CGridButton : public CButton {
public:
    CGridButton(CSimpleGrid* pGrid, void (*pfnClick)(CSimpleGrid*)) : m_pGrid(pGrid), m_pfnClick(pfnClick) {}

    // The notification code is in the high word of wParam. TRUE marks the click as handled; other
    // messages go to the base class.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            m_pfnClick(m_pGrid);
            if (pResult)
                *pResult = 0;
            return TRUE;
        }
        return CButton::OnChildNotify(message, wParam, lParam, pResult);
    }

private:
    CSimpleGrid* m_pGrid;
    void (*m_pfnClick)(CSimpleGrid*);
};

// Whether the window is the in-cell editor, a window inside it (a combo box's
// edit part) or its browse button.
bool IsPartOfEditor(const CWnd& editor, HWND hWnd) {
    if (!hWnd)
        return false;
    if (hWnd == editor.GetSafeHwnd() || editor.IsChild(CWnd::FromHandle(hWnd)))
        return true;
    // IsChild finds only windows inside the editor, so the browse button is compared by its own
    // handle.
    const auto* browse = dynamic_cast<const CGridBrowseEdit*>(&editor);
    const CButton* button = browse ? browse->GetBrowseButton() : nullptr;
    return button && button->GetSafeHwnd() == hWnd;
}

// Sizes in pixels: two buttons take 75 + 6 + 75 = 156 across, and the list gives up 23 + 6 = 29 of
// its height.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

} // namespace

// Adapters that let a plain function pointer call the grid. Delete, Up and Down read the selection
// at the moment of the click; -1 for no selection is refused by the range checks of the row
// methods.
struct CSimpleGridButtons {
    static void Add(CSimpleGrid* grid) { grid->AddRow(); }
    static void Delete(CSimpleGrid* grid) { grid->DeleteRow(grid->GetSelectedRow()); }
    static void Up(CSimpleGrid* grid) { grid->MoveRowUp(grid->GetSelectedRow()); }
    static void Down(CSimpleGrid* grid) { grid->MoveRowDown(grid->GetSelectedRow()); }
};

CSimpleGrid::CSimpleGrid(int nButtons, UINT)
    : m_nButtons(static_cast<UINT>(nButtons)), m_strAddText("&Add") {}

CSimpleGrid::CSimpleGrid(int nButtons, const char* pszAddText)
    : m_nButtons(static_cast<UINT>(nButtons)), m_strAddText(pszAddText ? pszAddText : "&Add") {}

CSimpleGrid::~CSimpleGrid() {
    // The editor and buttons are windows of this grid's dialog; they go first.
    m_pEditor.reset();
}

// With an entry row, 4 list rows count as 3: rows 0 to 2 are real and row 3 is the entry row.
int CSimpleGrid::GetItemCount() const {
    int rows = RawRowCount();
    return m_bHasEmptyItem && rows > 0 ? rows - 1 : rows;
}

CString CSimpleGrid::GetItemText(int nRow, int nColumn) const {
    return CListCtrl::GetItemText(nRow, nColumn);
}

// Keeps the text of the real rows for IsModified. Item data and the entry row are not part of the
// snapshot.
void CSimpleGrid::SaveInitialState() {
    m_initialState.clear();
    int columns = GetColumnCount();
    for (int row = 0; row < GetItemCount(); ++row) {
        std::vector<CString> cells;
        for (int column = 0; column < columns; ++column)
            cells.push_back(GetItemText(row, column));
        m_initialState.push_back(std::move(cells));
    }
}

// Compares by position with the snapshot, so swapping two rows with different text is a change,
// while typing a value and putting the old one back is not. Without a snapshot, one real row is
// enough to count as modified.
BOOL CSimpleGrid::IsModified() const {
    if (static_cast<int>(m_initialState.size()) != GetItemCount())
        return TRUE;
    int columns = GetColumnCount();
    for (int row = 0; row < GetItemCount(); ++row) {
        const std::vector<CString>& cells = m_initialState[static_cast<size_t>(row)];
        if (static_cast<int>(cells.size()) != columns)
            return TRUE;
        for (int column = 0; column < columns; ++column) {
            if (cells[static_cast<size_t>(column)] != GetItemText(row, column))
                return TRUE;
        }
    }
    return FALSE;
}

// The entry row can be neither deleted nor moved, and the last real row cannot go below it: with 3
// real rows, row 2 gets no Down because 2 + 1 is not less than 3.
void CSimpleGrid::EnableAppropriateButtons() {
    int row = GetSelectedRow();
    bool realRow = row >= 0 && !IsEmptyRow(row);
    bool enabled = IsWindowEnabled() != FALSE;
    auto set = [](CButton* button, bool enable) {
        // EnableWindow is called only when the state differs, since this runs on each
        // LVN_ITEMCHANGED.
        if (button && button->GetSafeHwnd() && (button->IsWindowEnabled() != FALSE) != enable)
            button->EnableWindow(enable);
    };
    set(m_pAddButton.get(), enabled && CanAddItems());
    set(m_pDeleteButton.get(), enabled && realRow && CanDelete(row));
    set(m_pUpButton.get(), enabled && realRow && row > 0);
    set(m_pDownButton.get(), enabled && realRow && row + 1 < GetItemCount());
}

int CSimpleGrid::GetSelectedRow() const {
    // Searching after -1 begins at row 0; the answer is -1 when no row is selected.
    return GetNextItem(-1, LVNI_SELECTED);
}

// Takes the entry row too, as the limit is the raw row count. The old row loses its selection
// first, because GetSelectedRow answers the first selected row and would otherwise still find an
// old row higher up.
BOOL CSimpleGrid::SelectRow(int nRow) {
    if (nRow < 0 || nRow >= RawRowCount())
        return FALSE;
    int current = GetSelectedRow();
    if (current == nRow)
        return TRUE;
    if (current >= 0)
        SetItemState(current, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnableAppropriateButtons();
    return TRUE;
}

// Opens the entry row for editing; it becomes a real row only when CloseEditor commits text into
// it. TRUE means the row was reached, even if EditCell opened no editor there.
BOOL CSimpleGrid::AddRow() {
    if (!CanAddItems())
        return FALSE;
    if (!m_bHasEmptyItem)
        AddEmptyItem(m_nEntryColumn, TRUE);
    int row = RawRowCount() - 1;
    if (row < 0)
        return FALSE;
    SelectRow(row);
    EditCell(row, m_nEntryColumn);
    return TRUE;
}

BOOL CSimpleGrid::DeleteRow(int nRow) {
    if (nRow < 0 || nRow >= GetItemCount() || !CanDelete(nRow))
        return FALSE;
    // The edit is dropped before the row goes, since m_nEditRow is an index and would point at
    // another row afterwards.
    EndEdit(FALSE);
    BOOL deleted = DeleteItem(nRow);
    // Deleting row 1 of 3 selects the row that moved up to index 1; deleting row 2, the last,
    // selects row 1.
    if (deleted && GetItemCount() > 0)
        SelectRow(nRow < GetItemCount() ? nRow : GetItemCount() - 1);
    EnableAppropriateButtons();
    return deleted;
}

BOOL CSimpleGrid::MoveRowUp(int nRow) {
    if (nRow <= 0 || nRow >= GetItemCount())
        return FALSE;
    // Committed before the swap: afterwards the edited index would belong to the other row, and
    // the text would land there.
    EndEdit(TRUE);
    SwitchItems(nRow - 1, nRow);
    SelectRow(nRow - 1);
    return TRUE;
}

BOOL CSimpleGrid::MoveRowDown(int nRow) {
    if (nRow < 0 || nRow + 1 >= GetItemCount())
        return FALSE;
    EndEdit(TRUE);
    SwitchItems(nRow, nRow + 1);
    SelectRow(nRow + 1);
    return TRUE;
}

BOOL CSimpleGrid::DeleteAllItems() {
    EndEdit(FALSE);
    // The entry row goes with the others, and there is none until AddEmptyItem is called again.
    m_bHasEmptyItem = false;
    return CListCtrl::DeleteAllItems();
}

BOOL CSimpleGrid::IsEmptyRow(int nRow) const {
    return m_bHasEmptyItem && nRow == RawRowCount() - 1;
}

CWnd* CSimpleGrid::GetCellEditor() const {
    return m_pEditor.get();
}

BOOL CSimpleGrid::EndEdit(BOOL bCommit) {
    return CloseEditor(bCommit, true);
}

// Answers whether an editor was open, not whether the cell changed. With bFocusGrid the grid takes
// the focus back, but only if the editor or one of its parts had it.
BOOL CSimpleGrid::CloseEditor(BOOL bCommit, bool bFocusGrid) {
    if (!m_pEditor)
        return FALSE;
    // Detach first: destroying the editor moves the focus, and its kill-focus
    // handler must not close it a second time.
    std::unique_ptr<CWnd> editor = std::move(m_pEditor);
    // The cell is copied and the members reset, since calls made further down, such as
    // OnCellChanged, may open another editor that sets them anew.
    int row = m_nEditRow;
    int column = m_nEditColumn;
    m_nEditRow = -1;
    m_nEditColumn = -1;
    CString text;
    // Text and focus must be read while the editor's window still exists.
    editor->GetWindowText(text);
    CWnd* focus = CWnd::GetFocus();
    const bool wasFocused = bFocusGrid && focus && IsPartOfEditor(*editor, focus->GetSafeHwnd());
    editor->DestroyWindow();
    // A browse may still be running inside this editor's own method, so the object is kept until
    // no browse is active. The move leaves the local pointer empty, and the reset below then
    // deletes nothing.
    if (m_nBrowseCalls > 0)
        m_pEndedEditor = std::move(editor);
    editor.reset();
    if (wasFocused && GetSafeHwnd())
        SetFocus();
    if (!bCommit || row < 0 || row >= RawRowCount())
        return TRUE;
    // Checked before the text is written. An entry row left without text stays the entry row.
    bool entryRow = IsEmptyRow(row);
    if (entryRow && text.IsEmpty())
        return TRUE;
    // Unchanged text ends here, so OnCellChanged is not called for it.
    if (GetItemText(row, column) == text && !entryRow)
        return TRUE;
    SetItemText(row, column, text);
    if (entryRow) {
        // The entry row became a row of its own; a new entry row follows it.
        m_bHasEmptyItem = false;
        AddEmptyItem(m_nEntryColumn, FALSE);
    }
    // Called after the entry row is settled, so that GetItemCount already includes the new row.
    OnCellChanged(row, column);
    EnableAppropriateButtons();
    return TRUE;
}

// Lets the open cell choose its text through a dialog. The work is in BrowseOpenCell; this method
// guards the lifetime of editors that end meanwhile.
BOOL CSimpleGrid::BrowseCell() {
    // No browse is running at this point, so an editor kept from an earlier one can be deleted.
    if (m_nBrowseCalls == 0)
        m_pEndedEditor.reset();
    // Counts the running browses, nested ones included. The destructor lowers the count on every
    // way out, also when an exception passes.
    struct Count {
        int& calls;
        explicit Count(int& n) : calls(++n) {}
        ~Count() { --calls; }
        Count(const Count&) = delete;
        Count& operator=(const Count&) = delete;
    } count(m_nBrowseCalls);
    return BrowseOpenCell();
}

// Asks the editor's own Browse first; a nonzero answer settles it. On 0, or with another kind of
// editor, OnBrowseCell gets the current text and may replace it.
BOOL CSimpleGrid::BrowseOpenCell() {
    auto* browse = dynamic_cast<CGridBrowseEdit*>(m_pEditor.get());
    if (browse) {
        // While the flag is set, OnEditorFocusLost ignores the focus going to the chooser. The
        // former value is put back rather than false, so that a nested browse does not end the
        // outer one's protection.
        const bool outer = std::exchange(m_bBrowsing, true);
        const int answer = browse->Browse();
        m_bBrowsing = outer;
        if (answer != 0)
            return TRUE;
    }
    // Browse may have handled messages that closed the editor, so it is tested again.
    if (!m_pEditor || m_nEditRow < 0)
        return FALSE;
    CString text;
    m_pEditor->GetWindowText(text);
    // Copied because OnBrowseCell may end the edit, which resets both members to -1.
    int row = m_nEditRow;
    int column = m_nEditColumn;
    if (!OnBrowseCell(row, column, text))
        return FALSE;
    if (m_pEditor) {
        // The text goes into the editor only; the cell gets it when the edit is committed.
        m_pEditor->SetWindowText(text);
        return TRUE;
    }
    // A dialog the browse opened took the focus and the edit ended with it:
    // the text goes to the cell itself.
    if (row < 0 || row >= RawRowCount() || IsEmptyRow(row) || GetItemText(row, column) == text)
        return TRUE;
    SetItemText(row, column, text);
    OnCellChanged(row, column);
    EnableAppropriateButtons();
    return TRUE;
}

// Looks for an editable column from the focused one to the right, then to the left. With column 1
// focused and only column 0 editable, the second search finds 0.
BOOL CSimpleGrid::EditFocusedCell() {
    int row = GetSelectedRow();
    if (row < 0)
        return FALSE;
    int column = EditableColumnFrom(m_nFocusColumn, 1);
    if (column < 0)
        column = EditableColumnFrom(m_nFocusColumn, -1);
    if (column < 0)
        return FALSE;
    EditCell(row, column);
    // EditCell answers nothing, so the open editor tells whether it worked.
    return GetCellEditor() != nullptr;
}

BOOL CSimpleGrid::EditNextCell(BOOL bBack) {
    if (!m_pEditor)
        return FALSE;
    const int step = bBack ? -1 : 1;
    // Row and column are taken before EndEdit, which resets them to -1.
    int row = m_nEditRow;
    int column = EditableColumnFrom(m_nEditColumn + step, step);
    // Committing first: an entry row that got its text becomes a row, and a new
    // entry row follows it, so the next row is counted afterwards.
    EndEdit(TRUE);
    // No editable column is left in this row, so the search goes on in the neighbouring one: Tab
    // starts at its first column, Shift+Tab at its last.
    if (column < 0) {
        row += step;
        column = EditableColumnFrom(bBack ? GetColumnCount() - 1 : 0, step);
    }
    if (row < 0 || row >= RawRowCount() || column < 0) {
        // Past the first or last cell: the focus goes on to the next control.
        return mfc::PressKey(VK_TAB, bBack != FALSE) ? TRUE : FALSE;
    }
    EditCell(row, column);
    return TRUE;
}

void CSimpleGrid::OnBrowseButtonClicked() {
    // Remembered only for comparison: after BrowseCell this editor may be closed or another may
    // have taken its place.
    CWnd* editor = m_pEditor.get();
    if (!dynamic_cast<CGridBrowseEdit*>(editor))
        return;
    BrowseCell();
    // The grid's window may have been destroyed while the chooser was open.
    if (!GetSafeHwnd())
        return;
    // A chooser's dialog takes the focus and, closing, leaves it nowhere.
    if (m_pEditor && m_pEditor.get() == editor) {
        if (CWnd::GetFocus() != editor)
            editor->SetFocus();
    } else if (!CWnd::GetFocus()) {
        SetFocus();
    }
}

// Commits the edit when the focus really leaves the cell.
void CSimpleGrid::OnEditorFocusLost(CWnd* pEditor, CWnd* pNewWnd) {
    // While CloseEditor destroys an editor, m_pEditor no longer holds it, so its late notification
    // ends here.
    if (!pEditor || m_pEditor.get() != pEditor || m_bBrowsing)
        return;
    // Moving between the editor and its own parts, such as the browse button, does not end the
    // edit.
    if (pNewWnd && IsPartOfEditor(*pEditor, pNewWnd->GetSafeHwnd()))
        return;
    // The grid may take the focus back only if no new window is named; otherwise it would pull it
    // away from the window the user went to.
    CloseEditor(TRUE, pNewWnd == nullptr);
}

// TRUE means the key is used up and the calling editor may already be gone, so the caller must not
// go on with it.
BOOL CSimpleGrid::OnEditorKey(UINT nChar, BOOL bAlt) {
    if ((bAlt && nChar == VK_DOWN) || (!bAlt && nChar == VK_F4)) {
        // For the other editors the key is not taken, which leaves it to the control itself.
        if (!dynamic_cast<CGridBrowseEdit*>(m_pEditor.get()))
            return FALSE;
        OnBrowseButtonClicked();
        return TRUE;
    }
    if (bAlt)
        return FALSE;
    switch (nChar) {
    case VK_RETURN:
    case VK_ESCAPE:
        EndEdit(nChar == VK_RETURN);
        return TRUE;
    case VK_TAB:
        EditNextCell(mfc::IsShiftDown());
        return TRUE;
    default:
        return FALSE;
    }
}

int CSimpleGrid::EntryRow() const {
    return m_bHasEmptyItem ? RawRowCount() - 1 : -1;
}

std::string CSimpleGrid::EntryRowHint() const {
    return "(new)";
}

// Begins with nColumn itself and walks to the edge; nStep must be 1 or -1, as 0 would never move
// on. A start outside the columns answers -1 at once, which EditNextCell relies on at the end of a
// row.
int CSimpleGrid::EditableColumnFrom(int nColumn, int nStep) {
    for (int column = nColumn; column >= 0 && column < GetColumnCount(); column += nStep) {
        if (ColIsEditable(column))
            return column;
    }
    return -1;
}

void CSimpleGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_F2 && !IsEditing()) {
        EditFocusedCell();
        return;
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Control characters and 0x7F go to the base class. EditFocusedCell stands last in the test
// because it opens the editor, which must not happen for those keys or during an edit.
void CSimpleGrid::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // A character typed on a row starts editing its focused cell with that
    // character, as in a spreadsheet.
    if (nChar < 0x20 || nChar == 0x7F || IsEditing() || !EditFocusedCell()) {
        CListCtrl::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // A combo box opens for choosing, and the typed character is not passed to it.
    if (dynamic_cast<CGridComboboxCtrl*>(m_pEditor.get()))
        return;
    std::string typed;
    auto put = [&typed](unsigned value) { typed += static_cast<char>(value); };
    // The code point is written as one to four UTF-8 bytes. 0xE9 gives 0xC0 | 0x03 = 0xC3 and 0x80
    // | 0x29 = 0xA9; 0x20AC gives 0xE2, 0x82, 0xAC.
    if (nChar < 0x80) {
        put(nChar);
    } else if (nChar < 0x800) {
        put(0xC0 | (nChar >> 6));
        put(0x80 | (nChar & 0x3F));
    } else if (nChar < 0x10000) {
        put(0xE0 | (nChar >> 12));
        put(0x80 | ((nChar >> 6) & 0x3F));
        put(0x80 | (nChar & 0x3F));
    } else {
        put(0xF0 | (nChar >> 18));
        put(0x80 | ((nChar >> 12) & 0x3F));
        put(0x80 | ((nChar >> 6) & 0x3F));
        put(0x80 | (nChar & 0x3F));
    }
    if (!mfc::TypeText(m_pEditor->GetSafeHwnd(), typed)) {
        // Closing without commit leaves the cell as it was.
        EndEdit(FALSE);
        return;
    }
    // The caret after the character, so that the next ones follow it.
    const auto end = static_cast<LPARAM>(typed.size());
    // Start and end are equal, so nothing stays selected for the next character to replace.
    m_pEditor->SendMessage(EM_SETSEL, static_cast<WPARAM>(end), end);
}

BOOL CSimpleGrid::CanAddItems() {
    return TRUE;
}

BOOL CSimpleGrid::CanDelete(int nRow) {
    return nRow >= 0 && nRow < GetItemCount();
}

BOOL CSimpleGrid::IsEditing() {
    return m_pEditor != nullptr;
}

// Answers the index of the entry row, an existing one included, or -1 if there is none.
int CSimpleGrid::AddEmptyItem(int nColumn, BOOL bSelect) {
    // Remembered even when no row is added, as AddRow and CloseEditor use it later; a negative
    // column becomes 0.
    m_nEntryColumn = nColumn < 0 ? 0 : nColumn;
    if (m_bHasEmptyItem || !CanAddItems())
        return m_bHasEmptyItem ? RawRowCount() - 1 : -1;
    int row = InsertItem(RawRowCount(), "");
    if (row < 0)
        return -1;
    // Set before SelectRow, which updates the buttons and must already see this row as the entry
    // row.
    m_bHasEmptyItem = true;
    if (bSelect)
        SelectRow(row);
    return row;
}

BOOL CSimpleGrid::DeleteItem(int nRow) {
    if (nRow < 0 || nRow >= RawRowCount())
        return FALSE;
    // Tested before the removal, while the row count still includes the row. Deleting a real row
    // keeps the flag, as the entry row remains last.
    if (IsEmptyRow(nRow))
        m_bHasEmptyItem = false;
    return CListCtrl::DeleteItem(nRow);
}

BOOL CSimpleGrid::ColIsEditable(int) {
    return TRUE;
}

int CSimpleGrid::GetColType(int) {
    return GRID_COL_EDIT;
}

CString CSimpleGrid::GetFileBrowserFilterString(int) {
    return CString();
}

CString CSimpleGrid::GetKovrinServerName() {
    return CString();
}

DWORD CSimpleGrid::GetComboboxStyle(int) {
    return CBS_DROPDOWNLIST;
}

void CSimpleGrid::GetComboboxStringsArray(int, int, CStringArray& strings) {
    strings.RemoveAll();
}

// Exchanges text and item data only. The selection stays at its position, so the callers select
// the moved row themselves. The entry row is out of range here.
void CSimpleGrid::SwitchItems(int nRow1, int nRow2) {
    if (nRow1 == nRow2 || nRow1 < 0 || nRow2 < 0 || nRow1 >= GetItemCount() || nRow2 >= GetItemCount())
        return;
    int columns = GetColumnCount();
    for (int column = 0; column < columns; ++column) {
        CString a = GetItemText(nRow1, column);
        CString b = GetItemText(nRow2, column);
        SetItemText(nRow1, column, b);
        SetItemText(nRow2, column, a);
    }
    // The data travels with the text, so a value attached to a row stays with it.
    DWORD_PTR data1 = GetItemData(nRow1);
    SetItemData(nRow1, GetItemData(nRow2));
    SetItemData(nRow2, data1);
}

// Places the buttons, then fits the columns to the client width. A valid nColumn takes the width
// the others leave; any other value, such as -1, scales all columns.
void CSimpleGrid::RecalcLayout(int nColumn) {
    if (!GetSafeHwnd())
        return;
    CWnd* parent = OwnerOfButtons();
    bool hasButtons = m_pAddButton || m_pDeleteButton || m_pUpButton || m_pDownButton;
    if (parent && hasButtons) {
        // The buttons go below the list, right-aligned, and the list gives up
        // the room they need.
        CRect rect;
        GetWindowRect(&rect);
        // MoveWindow expects the parent's client coordinates, for the list and the buttons alike.
        parent->ScreenToClient(&rect);
        CRect list = rect;
        // For a rectangle from 0 to 200, the buttons start at 200 - 23 = 177 and the list ends at
        // 171.
        list.bottom = rect.bottom - kButtonHeight - kButtonGap;
        if (list.bottom > list.top)
            MoveWindow(&list);
        int x = rect.right;
        int y = rect.bottom - kButtonHeight;
        // Placed from right to left, so Down is outermost, and a missing button takes no room.
        // With the right edge at 400, Down starts at 325 and Up at 325 - 6 - 75 = 244.
        for (CButton* button :
             {m_pDownButton.get(), m_pUpButton.get(), m_pDeleteButton.get(), m_pAddButton.get()}) {
            if (!button || !button->GetSafeHwnd())
                continue;
            x -= kButtonWidth;
            button->MoveWindow(x, y, kButtonWidth, kButtonHeight);
            x -= kButtonGap;
        }
    }
    int columns = GetColumnCount();
    if (columns <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    if (nColumn >= 0 && nColumn < columns) {
        int others = 0;
        for (int column = 0; column < columns; ++column) {
            if (column != nColumn)
                others += GetColumnWidth(column);
        }
        // At a width of 400 with 250 used by the others the column gets 150; if they need more
        // than there is, it gets 0.
        SetColumnWidth(nColumn, width > others ? width - others : 0);
        return;
    }
    int total = 0;
    for (int column = 0; column < columns; ++column)
        total += GetColumnWidth(column);
    int used = 0;
    for (int column = 0; column < columns; ++column) {
        // The last column takes the remainder, so rounding leaves no gap: three columns of 100 in
        // a width of 200 become 66, 66 and 68. If the widths add up to 0, the room is split
        // evenly.
        int share = total > 0 ? GetColumnWidth(column) * width / total : width / columns;
        if (column == columns - 1)
            share = width - used;
        SetColumnWidth(column, share);
        used += share;
    }
}

int CSimpleGrid::MeasureItem(int) {
    return kButtonHeight - 6;
}

void CSimpleGrid::EditCell(int nRow, int nColumn) {
    // Comes before the range check, because a commit can add a new entry row and so change the row
    // count.
    EndEdit(TRUE);
    if (m_nBrowseCalls == 0)
        m_pEndedEditor.reset();
    if (nRow < 0 || nRow >= RawRowCount() || nColumn < 0 || nColumn >= GetColumnCount())
        return;
    // The row is selected first: whether a cell can be edited, and with which
    // editor, may depend on its row (ColIsEditable and GetColType ask of the
    // selected row).
    SelectRow(nRow);
    if (!ColIsEditable(nColumn))
        return;
    std::unique_ptr<CWnd> editor = NewGridCtrlEx(nRow, nColumn);
    // Ends without an editor and without a message; callers find out through GetCellEditor.
    if (!editor || !editor->GetSafeHwnd())
        return;
    if (auto* combo = dynamic_cast<CGridComboboxCtrl*>(editor.get())) {
        // Text that is not in the list gives -1, which leaves the combo box without a selection.
        int index = combo->FindStringExact(-1, GetItemText(nRow, nColumn));
        combo->SetCurSel(index);
    } else {
        editor->SetWindowText(GetItemText(nRow, nColumn));
    }
    // The members are set before SetFocus, since focus and key handlers compare against m_pEditor.
    m_pEditor = std::move(editor);
    m_nEditRow = nRow;
    m_nEditColumn = nColumn;
    // F2 or a typed character later opens this column again.
    m_nFocusColumn = nColumn;
    m_pEditor->SetFocus();
}

// Creates the editor that GetColType names, over the cell and as a child of the grid. The caller
// owns it; null means its window could not be made.
std::unique_ptr<CWnd> CSimpleGrid::NewGridCtrlEx(int nRow, int nColumn) {
    // The cell's rectangle: the row's bounds narrowed to the column.
    CRect rect;
    GetItemRect(nRow, &rect, LVIR_BOUNDS);
    int left = rect.left;
    // Adds up the widths in index order. With bounds starting at -30 and widths of 100 and 80,
    // column 1 reaches from 70 to 150.
    for (int column = 0; column < nColumn; ++column)
        left += GetColumnWidth(column);
    rect.left = left;
    rect.right = left + GetColumnWidth(nColumn);
    // One id serves each kind of editor, as only one is open at a time.
    UINT id = 0x7F00;
    switch (GetColType(nColumn)) {
    case GRID_COL_COMBO: {
        auto combo = std::make_unique<CGridComboboxCtrl>(this);
        CRect dropped = rect;
        // The height given to a combo box includes its drop-down list, hence the extra 120.
        dropped.bottom += 120;
        if (!combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | GetComboboxStyle(nColumn), dropped, this, id))
            return nullptr;
        CStringArray strings;
        GetComboboxStringsArray(nRow, nColumn, strings);
        combo->AddStrings(strings);
        return combo;
    }
    case GRID_COL_BROWSE: {
        auto browse = std::make_unique<CGridBrowseEdit>(this);
        if (!browse->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, id))
            return nullptr;
        return browse;
    }
    // A column type not named above gets the plain text editor.
    default: {
        auto edit = std::make_unique<CGridEditCtrl>(this);
        if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, id))
            return nullptr;
        return edit;
    }
    }
}

void CSimpleGrid::OnCellChanged(int, int) {}

// FALSE means there is nothing to browse, and BrowseCell then fails; TRUE makes BrowseOpenCell use
// the text argument as the new text.
BOOL CSimpleGrid::OnBrowseCell(int, int, CString&) {
    return FALSE;
}

void CSimpleGrid::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    // The buttons need the grid's id and parent, so they are made once the window is attached, not
    // in the constructor.
    CreateButtons();
}

BOOL CSimpleGrid::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // A click focuses the cell under the pointer; a double click edits it, Enter
    // the row's focused cell.
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header && (header->code == NM_CLICK || header->code == NM_DBLCLK)) {
            const auto* activate = reinterpret_cast<NMITEMACTIVATE*>(lParam);
            // A click outside the columns keeps the former focused column. This runs before the
            // double click is handled below, so that the edit opens in the column just clicked.
            if (activate->iSubItem >= 0 && activate->iSubItem < GetColumnCount())
                m_nFocusColumn = activate->iSubItem;
        }
        if (header && (header->code == NM_DBLCLK || header->code == NM_RETURN)) {
            EditFocusedCell();
            return TRUE;
        }
        if (header && header->code == LVN_ITEMCHANGED)
            EnableAppropriateButtons();
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CSimpleGrid::OnAddClicked() {
    AddRow();
}
void CSimpleGrid::OnDeleteClicked() {
    DeleteRow(GetSelectedRow());
}
void CSimpleGrid::OnUpClicked() {
    MoveRowUp(GetSelectedRow());
}
void CSimpleGrid::OnDownClicked() {
    MoveRowDown(GetSelectedRow());
}

CWnd* CSimpleGrid::OwnerOfButtons() const {
    return GetParent();
}

// Makes the buttons chosen by the bits of m_nButtons as windows of the grid's parent, with ids
// counted from the grid's own. A button that cannot be created stays null, which the other methods
// allow for.
void CSimpleGrid::CreateButtons() {
    CWnd* parent = OwnerOfButtons();
    if (!parent || m_nButtons == 0)
        return;
    UINT id = static_cast<UINT>(GetDlgCtrlID());
    CRect rect(0, 0, kButtonWidth, kButtonHeight);
    auto make = [&](const char* caption, UINT offset, void (*click)(CSimpleGrid*)) {
        auto button = std::make_unique<CGridButton>(this, click);
        if (!button->Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, parent,
                            id + offset))
            return std::unique_ptr<CButton>();
        // Right after the grid in the tab order.
        button->SetWindowPos(this, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return std::unique_ptr<CButton>(std::move(button));
    };
    // Each button is put directly after the grid and pushes the earlier ones back, so creating
    // them in reverse gives the tab order Add, Delete, Up, Down.
    if (m_nButtons & GRID_BUTTON_UPDOWN) {
        m_pDownButton = make("Move Do&wn", kGridDownButtonOffset, &CSimpleGridButtons::Down);
        m_pUpButton = make("Move &Up", kGridUpButtonOffset, &CSimpleGridButtons::Up);
    }
    if (m_nButtons & GRID_BUTTON_DELETE)
        m_pDeleteButton = make("&Delete", kGridDeleteButtonOffset, &CSimpleGridButtons::Delete);
    if (m_nButtons & GRID_BUTTON_ADD)
        m_pAddButton = make(m_strAddText, kGridAddButtonOffset, &CSimpleGridButtons::Add);
    EnableAppropriateButtons();
}

// Performs a scripted action the way a user would: row verbs press the grid's buttons, cell verbs
// open the editor, fill it and commit. A refusal carries its reason as text.
mfc::InputResult CSimpleGrid::AutomateGrid(mfc::GridVerb verb, int row, int column, const std::string& text) {
    using mfc::GridVerb;
    using mfc::InputResult;
    if (std::string why = mfc::WhyUnreachable(GetSafeHwnd()); !why.empty())
        return InputResult::Refused(why);
    // Clicks the real button if there is one; without it the row method is called directly, and
    // its failure becomes the refusal.
    auto pressOr = [](CButton* button, const char* what, auto fallback) -> InputResult {
        if (button && button->GetSafeHwnd())
            return mfc::Click(button->GetSafeHwnd());
        if (!fallback())
            return InputResult::Refused(std::string("the grid cannot ") + what + " that row");
        return InputResult::Ok();
    };
    switch (verb) {
    case GridVerb::Select:
        if (row < 0 || row >= RawRowCount())
            return InputResult::Refused("the grid has no row " + std::to_string(row));
        return mfc::SelectListRow(GetSafeHwnd(), row);
    case GridVerb::Add:
        return pressOr(m_pAddButton.get(), "add", [this] { return AddRow() != FALSE; });
    case GridVerb::Delete:
    case GridVerb::Up:
    case GridVerb::Down: {
        // The entry row is refused here, as it can be neither deleted nor moved; Select and the
        // cell verbs accept it through the raw row count.
        if (row < 0 || row >= GetItemCount())
            return InputResult::Refused("the grid has no row " + std::to_string(row));
        // Selected first, because the buttons act on the selected row and not on a row number.
        if (InputResult selected = mfc::SelectListRow(GetSafeHwnd(), row); !selected)
            return selected;
        if (verb == GridVerb::Delete)
            return pressOr(m_pDeleteButton.get(), "delete", [this, row] { return DeleteRow(row) != FALSE; });
        if (verb == GridVerb::Up)
            return pressOr(m_pUpButton.get(), "move up", [this, row] { return MoveRowUp(row) != FALSE; });
        return pressOr(m_pDownButton.get(), "move down", [this, row] { return MoveRowDown(row) != FALSE; });
    }
    case GridVerb::Edit:
    case GridVerb::Choose:
    case GridVerb::Browse:
        // The three cell verbs share the steps below.
        break;
    }
    if (row < 0 || row >= RawRowCount())
        return InputResult::Refused("the grid has no row " + std::to_string(row));
    // As a click on the cell does, the row is selected before its cell is tried.
    SelectRow(row);
    if (column < 0 || column >= GetColumnCount() || !ColIsEditable(column))
        return InputResult::Refused("column " + std::to_string(column) + " of the grid cannot be edited");
    EditCell(row, column);
    CWnd* editor = GetCellEditor();
    if (!editor)
        return InputResult::Refused("the cell has no editor");
    InputResult result = InputResult::Ok();
    if (verb == GridVerb::Edit) {
        if (dynamic_cast<CGridComboboxCtrl*>(editor))
            result = InputResult::Refused("the cell is a list: choose an item");
        else
            result = mfc::TypeText(editor->GetSafeHwnd(), text);
    } else if (verb == GridVerb::Choose) {
        if (!dynamic_cast<CGridComboboxCtrl*>(editor))
            result = InputResult::Refused("the cell has no list to choose from");
        else
            result = mfc::ChooseItemText(editor->GetSafeHwnd(), text);
    } else if (!BrowseCell()) {
        result = InputResult::Refused("the cell has no browse button");
    }
    // A refused action drops the edit and the cell keeps its text; a successful one commits it,
    // which turns a filled entry row into a real row. If the browse already closed the editor,
    // this does nothing.
    EndEdit(result ? TRUE : FALSE);
    return result;
}
