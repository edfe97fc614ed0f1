/*
 * Edits the variables of a server page as rows of text and list cells. Loading pairs each row with
 * a snapshot, which the modified test later compares with the cells; writing adds every row to the
 * model as a new variable, so ClearModel has to run first. The data type column exists only for
 * JSP targets. Elsewhere its index stays at -1, and validation, comparison and writing all branch
 * on that.
 */
#include "server/PageVarsGrid.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "host/server/ServerDataObjects.h"
#include "platform/com/Bstr.h"
#include "res/resource.h"
#include "server/ServerModelAccess.h"
#include "server/ServerValueRules.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CPageVarsGrid, CParamBaseGrid)

namespace {

// The choices of the list columns, in the order offered.
constexpr UINT kDataTypes[] = {IDS_VAL_BOOLEAN, IDS_VAL_BYTE, IDS_VAL_CHAR,  IDS_VAL_DOUBLE, IDS_VAL_FLOAT,
                               IDS_VAL_INT,     IDS_VAL_LONG, IDS_VAL_SHORT, IDS_VAL_STRING};
// The cells hold these loaded strings themselves, not an index. RowNeedsSessionName compares
// against the same session resource.
constexpr UINT kLifeTimes[] = {IDS_VAL_PAGE, IDS_VAL_SESSION};
constexpr UINT kClientAccess[] = {IDS_VAL_NONE, IDS_VAL_READ_ONLY, IDS_VAL_READ_WRITE};

// The array size is deduced, so a new choice needs only its entry in the table. Strings are
// appended; the caller empties the array first.
template <std::size_t N> void AddStrings(const UINT (&ids)[N], CStringArray& strings) {
    for (UINT id : ids)
        strings.Add(LoadStringOrThrow(id));
}

CComBSTR Bstr(const CString& text) {
    return CComBSTR(text.GetString());
}

} // namespace

void CPageVarsGrid::PreSubclassWindow() {
    CParamBaseGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    // Five columns of a fifth each fill the grid. With the data type column there are six, so a
    // client width of 500 gives 600 in total, wider than the window.
    int width = static_cast<int>(client.Width() * 0.2);
    IHTMLTagPropertySheet* sheet = GetSheet();
    // A running index keeps the positions contiguous whether or not the data type is inserted: the
    // initial value goes in at 2 with it and at 1 without it. Other methods therefore use the
    // stored column members, not fixed numbers.
    int column = 0;
    m_nNameColumn = InsertColumn(column++, LoadStringOrThrow(IDS_VARIABLE_NAME), LVCFMT_LEFT, width);
    if (sheet && sheet->IsJSPTarget())
        m_nDataTypeColumn = InsertColumn(column++, LoadStringOrThrow(IDS_DATA_TYPE), LVCFMT_LEFT, width);
    m_nInitialValueColumn = InsertColumn(column++, LoadStringOrThrow(IDS_INITIAL_VALUE), LVCFMT_LEFT, width);
    m_nLifeTimeColumn = InsertColumn(column++, LoadStringOrThrow(IDS_LIFE_TIME), LVCFMT_LEFT, width);
    m_nClientAccessColumn = InsertColumn(column++, LoadStringOrThrow(IDS_CLIENT_ACCESS), LVCFMT_LEFT, width);
    m_nSessionColumn = InsertColumn(column, LoadStringOrThrow(IDS_SESSION_NAME), LVCFMT_LEFT, width);
}

int CPageVarsGrid::GetColType(int nColumn) {
    // The test for a negative column is needed because a missing data type column is stored as -1,
    // and a query for column -1 would otherwise match it and be answered as a list.
    if (nColumn >= 0 &&
        (nColumn == m_nDataTypeColumn || nColumn == m_nLifeTimeColumn || nColumn == m_nClientAccessColumn))
        return GRID_COL_COMBO;
    return GRID_COL_EDIT;
}

void CPageVarsGrid::GetComboboxStringsArray(int, int nColumn, CStringArray& strings) {
    // Emptied before any return, so a column without choices gives an empty list and not the
    // strings of an earlier call.
    strings.RemoveAll();
    if (nColumn < 0)
        return;
    if (nColumn == m_nDataTypeColumn)
        AddStrings(kDataTypes, strings);
    else if (nColumn == m_nLifeTimeColumn)
        AddStrings(kLifeTimes, strings);
    else if (nColumn == m_nClientAccessColumn)
        AddStrings(kClientAccess, strings);
}

// A negative row stands for no particular row and gets yes as long as the session column exists.
// For a real row the life time text must equal the session string exactly; a page life time needs
// no name.
BOOL CPageVarsGrid::RowNeedsSessionName(int nRow) {
    if (m_nSessionColumn < 0)
        return FALSE;
    if (nRow < 0)
        return TRUE;
    return GetItemText(nRow, m_nLifeTimeColumn) == LoadStringOrThrow(IDS_VAL_SESSION);
}

CStringList* CPageVarsGrid::GetNamesList() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetVariablesList() : nullptr;
}

void CPageVarsGrid::LoadFromTag(BOOL) {
    // Rows and snapshots go first, so a page without a server object ends up with an empty grid
    // and not the previous page's variables.
    ClearItems(TRUE);
    IHTMLTagPropertySheet* sheet = GetSheet();
    CComQIPtr<IQXServerPage> page(sheet ? sheet->GetServerPageObject().Get() : nullptr);
    CComPtr<IDispatch> list;
    if (!page || FAILED(page->GetVariables(&list)))
        return;
    std::vector<CComPtr<IDispatch>> items;
    (void)tp::server::ListItems(list.Get(), items);
    // Each accepted item yields one row and one snapshot in the same pass, and other kinds of item
    // yield neither. Adding one without the other would break the comparison in IsModified.
    for (const CComPtr<IDispatch>& item : items) {
        if (!CComQIPtr<IQXVariable>(item.Get()))
            continue;
        auto snapshot = std::make_unique<CQXVariableData>(item.Get());
        AppendRow({{m_nNameColumn, snapshot->GetName()},
                   {m_nInitialValueColumn, snapshot->m_strInitialValue},
                   {m_nLifeTimeColumn, snapshot->m_strLifeTime},
                   {m_nSessionColumn, snapshot->m_strSessionName},
                   {m_nClientAccessColumn, snapshot->m_strClientAccess},
                   {m_nDataTypeColumn, snapshot->m_strDataType}});
        AddSnapshot(std::move(snapshot));
    }
}

BOOL CPageVarsGrid::IsModified() {
    return RowsDifferFromSnapshots([this](int row, CTessarineDataObject* snapshot) {
        // Valid because LoadFromTag adds snapshots of this type. The data type is compared only
        // when its column exists, since otherwise there is no cell that could hold the user's
        // choice.
        auto* variable = static_cast<CQXVariableData*>(snapshot);
        return GetItemText(row, m_nNameColumn) != variable->GetName() ||
               GetItemText(row, m_nInitialValueColumn) != variable->m_strInitialValue ||
               GetItemText(row, m_nLifeTimeColumn) != variable->m_strLifeTime ||
               GetItemText(row, m_nSessionColumn) != variable->m_strSessionName ||
               GetItemText(row, m_nClientAccessColumn) != variable->m_strClientAccess ||
               (m_nDataTypeColumn >= 0 && GetItemText(row, m_nDataTypeColumn) != variable->m_strDataType);
    });
}

BOOL CPageVarsGrid::CheckValid(CHTMLTagPropertyPage* page) {
    // The column test in the loop condition skips typed checking entirely on pages without data
    // types. Checking stops at the first failing row, so one problem is reported at a time, and
    // the base class checks run only once every row has passed.
    for (int row = 0; m_nDataTypeColumn >= 0 && row < GetItemCount(); ++row) {
        CString type = GetItemText(row, m_nDataTypeColumn);
        CString value = GetItemText(row, m_nInitialValueColumn);
        // Type and value are local copies that the check may correct. The grid still holds the old
        // text, which is how the comparison below tells which of the two was changed.
        UINT message = CheckTypedValue(type, value);
        if (message == kNoId)
            continue;
        // The corrected text replaces the failing cell: the value, or a type
        // that is not one of the list's.
        int column = type != GetItemText(row, m_nDataTypeColumn) ? m_nDataTypeColumn : m_nInitialValueColumn;
        SetItemText(row, column, column == m_nDataTypeColumn ? type : value);
        return ReportFailure(page, message, row, column);
    }
    return CParamBaseGrid::CheckValid(page);
}

// Fails with E_FAIL when the object is not a server page or gives no variable list; a list that is
// already empty is still simply cleared.
HRESULT CPageVarsGrid::ClearModel(IDispatch* pServerPage) {
    CComQIPtr<IQXServerPage> page(pServerPage);
    CComPtr<IDispatch> object;
    if (!page || FAILED(page->GetVariables(&object)))
        return E_FAIL;
    CComQIPtr<IQXVariableList> list(object.Get());
    return list ? list->Clear() : E_FAIL;
}

HRESULT CPageVarsGrid::WriteModel(IDispatch* pServerPage) {
    CComQIPtr<IQXServerPage> page(pServerPage);
    if (!page)
        return E_FAIL;
    for (int row = 0; row < GetItemCount(); ++row) {
        // The model takes the session name before the client access, the reverse of the column
        // order, so the arguments must not be rearranged to match the grid.
        CComBSTR name = Bstr(GetItemText(row, m_nNameColumn));
        CComBSTR initial = Bstr(GetItemText(row, m_nInitialValueColumn));
        CComBSTR lifeTime = Bstr(GetItemText(row, m_nLifeTimeColumn));
        CComBSTR session = Bstr(GetItemText(row, m_nSessionColumn));
        CComBSTR access = Bstr(GetItemText(row, m_nClientAccessColumn));
        // The typed call is used only when the grid has a data type cell to read; otherwise the
        // variable is added without a type.
        HRESULT hr = m_nDataTypeColumn >= 0
                         ? page->AddTypedVariable(name, initial, lifeTime, session, access,
                                                  Bstr(GetItemText(row, m_nDataTypeColumn)))
                         : page->AddVariable(name, initial, lifeTime, session, access);
        if (FAILED(hr))
            return hr;
    }
    // The sheet updates its stored text once, after all rows are in. A row that fails returns
    // earlier and skips this, and a missing sheet counts as failure even though the variables were
    // added.
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->UpdateQXParams() : E_FAIL;
}
