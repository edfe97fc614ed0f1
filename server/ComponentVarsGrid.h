#pragma once
// The component variables of a server page: component name, variable name,
// life time and session name, one row each. Every row owns a component data
// object, the record the selection dialog (the component column's browse
// button) edits; the page receives the data object's fields with the row's
// name, life time and session name cells.

#include "server/ParamBaseGrid.h"

#include <memory>
#include <vector>

class CGridBrowseEdit;
class CQXKovrinComponentGridData;

class CComponentVarsGrid : public CParamBaseGrid {
    DECLARE_DYNAMIC(CComponentVarsGrid)

public:
    CComponentVarsGrid();
    ~CComponentVarsGrid() override;

    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;
    int GetColType(int nColumn) override;
    void GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) override;
    std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn) override;

    BOOL RowNeedsSessionName(int nRow) override;
    CStringList* GetNamesList() override;
    CTessarineDataObject* GetRowData(int nRow) override;
    HRESULT ClearModel(IDispatch* pServerPage) override;
    // Every constant password goes to the user's credential store first; a
    // store that cannot be written stops the write (COleException naming the
    // variable and the reason) before the page's list is touched.
    void SaveToTag() override;
    HRESULT WriteModel(IDispatch* pServerPage) override;
    BOOL DeleteAllItems() override;

    // The component column's browse button: runs the selection dialog over the
    // row's data object (pContext); 1 with the chosen component in text, 2 on Cancel.
    static int BrowseForComponent(CGridBrowseEdit* pEdit, CString& text, void* pContext);

protected:
    void PreSubclassWindow() override;

private:
    CQXKovrinComponentGridData* RowData(int nRow) const;
    // Replaces the row's constant password by its credential-store reference.
    void MovePasswordToStore(int nRow, CQXKovrinComponentGridData& data);

    int m_nComponentColumn = -1;
    int m_nLifeTimeColumn = -1;
    // The rows' data objects; a row's item data points at its own.
    std::vector<std::unique_ptr<CQXKovrinComponentGridData>> m_rowData;
};
