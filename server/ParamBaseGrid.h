#pragma once
// The base of the grids that edit the server page data, one row per record:
// page parameters, page variables, link arguments and component variables. A
// grid is both an editable list and one bound control of its page, so the page
// loads, checks and writes it like any other control. It keeps a snapshot of
// every record it loaded, in load order, to tell whether the user changed a row.

#include "framework/AttributeCtrl.h"
#include "host/ui/SimpleGrid.h"
#include "platform/com/Forward.h"
#include "platform/mfc/Collections.h"

#include <memory>
#include <vector>

class CTessarineDataObject;

class CParamBaseGrid : public CSimpleGrid, public CAttributeCtrl {
    DECLARE_DYNAMIC(CParamBaseGrid)

public:
    CParamBaseGrid();
    ~CParamBaseGrid() override;

    // Modified is the bound control's answer (the rows against the snapshots),
    // not the list's own initial state.
    using CAttributeCtrl::IsModified;

    CWnd* GetControlWnd() override { return this; }
    CString GetAttributeName() override;
    BOOL CheckValid(CHTMLTagPropertyPage* page) override;
    void SaveToTag() override;

    BOOL ColIsEditable(int nColumn) override;
    DWORD GetComboboxStyle(int nColumn) override;

    // Overridables, in this order.
    virtual BOOL RowNeedsSessionName(int nRow);
    // The sheet's cached list that holds this grid's names; null: none.
    virtual CStringList* GetNamesList();
    // The data object of a row (component rows only); null: none.
    virtual CTessarineDataObject* GetRowData(int nRow);
    // Replaces the names list with the name cell of every row, in row order.
    virtual void UpdateNamesList();
    virtual BOOL IsNameUnique(int nRow);
    virtual HRESULT ClearModel(IDispatch* pServerPage) = 0;
    virtual HRESULT WriteModel(IDispatch* pServerPage) = 0;
    // Leaves only the empty entry row; with bDeleteSnapshots the snapshots go too.
    virtual void ClearItems(BOOL bDeleteSnapshots);
    virtual BOOL DeleteAllItems();

    int GetNameColumn() const { return m_nNameColumn; }
    int GetSessionColumn() const { return m_nSessionColumn; }
    int GetSnapshotCount() const { return static_cast<int>(m_snapshots.size()); }

protected:
    // Fills the entry row with cells (column, text) and turns it into row
    // GetItemCount(); a new entry row follows. Answers the filled row.
    int AppendRow(const std::vector<std::pair<int, CString>>& cells);
    void AddSnapshot(std::unique_ptr<CTessarineDataObject> snapshot);
    CTessarineDataObject* GetSnapshot(int nIndex) const;
    // Whether the rows and snapshots agree in count and in each cell that the
    // row's snapshot answers for; compare(row, snapshot) says a row differs.
    template <class Compare> BOOL RowsDifferFromSnapshots(Compare compare) const {
        if (GetItemCount() != GetSnapshotCount())
            return TRUE;
        for (int row = 0; row < GetItemCount(); ++row) {
            if (compare(row, m_snapshots[static_cast<std::size_t>(row)].get()))
                return TRUE;
        }
        return FALSE;
    }
    // Shows the message, makes the grid's page active and edits the cell.
    BOOL ReportFailure(CHTMLTagPropertyPage* page, UINT nMessageId, int nRow, int nColumn);
    // Whether the sheet's server page object answers IQXServerPage.
    bool HasServerPage();

    int m_nNameColumn = -1;
    int m_nSessionColumn = -1;

private:
    std::vector<std::unique_ptr<CTessarineDataObject>> m_snapshots;
};
