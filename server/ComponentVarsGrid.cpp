/*
 * Shows a server page's component variables as rows and writes them back. Loading makes two
 * records per component: one kept in m_rowData, which the row's item data points at and the
 * selection dialog edits, and a snapshot that IsModified compares with. For the variable name,
 * life time and session name the cells count, not the record, so comparing and writing both read
 * them from the grid. Saving first swaps constant passwords for store references and only then
 * hands over to the base class.
 */
#include "server/ComponentVarsGrid.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "host/ui/GridBrowseEdit.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"
#include "server/CQXKovrinComponentGridData.h"
#include "server/CSelectComponentDialog.h"
#include "server/ComponentPassword.h"
#include "server/ServerModelAccess.h"

#include <string>

using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CComponentVarsGrid, CParamBaseGrid)

namespace {

CComBSTR Bstr(const CString& text) {
    return CComBSTR(text.GetString());
}

} // namespace

CComponentVarsGrid::CComponentVarsGrid() = default;

CComponentVarsGrid::~CComponentVarsGrid() = default;

void CComponentVarsGrid::PreSubclassWindow() {
    CParamBaseGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    // Integer division drops the remainder: a client width of 403 gives four columns of 100
    // pixels.
    const int width = client.Width() / 4;
    m_nComponentColumn = InsertColumn(0, LoadStringOrThrow(IDS_COMPONENT_NAME), LVCFMT_LEFT, width);
    m_nNameColumn = InsertColumn(1, LoadStringOrThrow(IDS_VARIABLE_NAME), LVCFMT_LEFT, width);
    m_nLifeTimeColumn = InsertColumn(2, LoadStringOrThrow(IDS_LIFE_TIME), LVCFMT_LEFT, width);
    m_nSessionColumn = InsertColumn(3, LoadStringOrThrow(IDS_SESSION_NAME), LVCFMT_LEFT, width);
}

int CComponentVarsGrid::GetColType(int nColumn) {
    // The column members start at -1, so without the lower bound a column argument of -1 would
    // match before the columns are inserted.
    if (nColumn >= 0 && nColumn == m_nComponentColumn)
        return GRID_COL_BROWSE;
    if (nColumn >= 0 && nColumn == m_nLifeTimeColumn)
        return GRID_COL_COMBO;
    return GRID_COL_EDIT;
}

void CComponentVarsGrid::GetComboboxStringsArray(int, int nColumn, CStringArray& strings) {
    // Clearing comes first so that a column without choices returns an empty list rather than the
    // caller's old strings.
    strings.RemoveAll();
    if (nColumn < 0 || nColumn != m_nLifeTimeColumn)
        return;
    strings.Add(LoadStringOrThrow(IDS_VAL_PAGE));
    strings.Add(LoadStringOrThrow(IDS_VAL_SESSION));
}

std::unique_ptr<CWnd> CComponentVarsGrid::NewGridCtrlEx(int nRow, int nColumn) {
    std::unique_ptr<CWnd> editor = CParamBaseGrid::NewGridCtrlEx(nRow, nColumn);
    // RowData makes the record here if the row has none, so the dialog has something to fill. The
    // cast to CObject* matters because the callback gets a void* and casts it back to CObject*;
    // both ends must use the same pointer type.
    if (auto* browse = dynamic_cast<CGridBrowseEdit*>(editor.get()); browse && nColumn == m_nComponentColumn)
        browse->SetBrowseCallback(&CComponentVarsGrid::BrowseForComponent,
                                  static_cast<CObject*>(RowData(nRow)));
    return editor;
}

int CComponentVarsGrid::BrowseForComponent(CGridBrowseEdit*, CString& text, void* pContext) {
    CSelectComponentDialog dialog(static_cast<CObject*>(pContext), nullptr);
    // On Cancel the text is left as it was, and the result 2 tells the caller so.
    if (dialog.DoModal() != IDOK)
        return 2;
    text = dialog.GetComponentText();
    return 1;
}

BOOL CComponentVarsGrid::RowNeedsSessionName(int nRow) {
    // Without a session column no row needs a name. With one, a negative row answers TRUE, and a
    // real row needs a name when its life time cell holds the session text.
    if (m_nSessionColumn < 0)
        return FALSE;
    if (nRow < 0)
        return TRUE;
    return GetItemText(nRow, m_nLifeTimeColumn) == LoadStringOrThrow(IDS_VAL_SESSION);
}

CStringList* CComponentVarsGrid::GetNamesList() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetKovObjectsList() : nullptr;
}

CTessarineDataObject* CComponentVarsGrid::GetRowData(int nRow) {
    return RowData(nRow);
}

// Returns the record behind a row, creating and attaching an empty one on first use; a row out of
// range gives null. The vector keeps ownership, so callers must not delete the result.
CQXKovrinComponentGridData* CComponentVarsGrid::RowData(int nRow) const {
    if (nRow < 0 || nRow >= RawRowCount())
        return nullptr;
    if (auto* data = reinterpret_cast<CQXKovrinComponentGridData*>(CListCtrl::GetItemData(nRow)))
        return data;
    // A row without one gets an empty record, which the selection dialog fills.
    auto* self = const_cast<CComponentVarsGrid*>(this);
    // Each record is allocated on its own, so growth of the vector moves only the owning pointers
    // and the addresses in the item data stay valid.
    self->m_rowData.push_back(std::make_unique<CQXKovrinComponentGridData>(self));
    CQXKovrinComponentGridData* data = self->m_rowData.back().get();
    self->SetItemData(nRow, reinterpret_cast<DWORD_PTR>(data));
    return data;
}

BOOL CComponentVarsGrid::DeleteAllItems() {
    // Rows go before records; the other way round, item data would point at destroyed records
    // while the rows were being removed.
    const BOOL deleted = CParamBaseGrid::DeleteAllItems();
    m_rowData.clear();
    return deleted;
}

void CComponentVarsGrid::LoadFromTag(BOOL) {
    ClearItems(TRUE);
    IHTMLTagPropertySheet* sheet = GetSheet();
    CComQIPtr<IQXServerPage> page(sheet ? sheet->GetServerPageObject().Get() : nullptr);
    CComPtr<IDispatch> list;
    if (!page || FAILED(page->GetComponents(&list)))
        return;
    std::vector<CComPtr<IDispatch>> items;
    (void)tp::server::ListItems(list.Get(), items);
    for (const CComPtr<IDispatch>& item : items) {
        // List items that are not components get neither a row nor a snapshot.
        if (!CComQIPtr<IQXComponent>(item.Get()))
            continue;
        auto data = std::make_unique<CQXKovrinComponentGridData>(item.Get(), this);
        const int row = AppendRow({{m_nComponentColumn, data->GetComponentName()},
                                   {m_nNameColumn, data->GetName()},
                                   {m_nLifeTimeColumn, data->m_strLifeTime},
                                   {m_nSessionColumn, data->m_strSessionName}});
        // The raw pointer must be taken before the move below, which leaves data null.
        SetItemData(row, reinterpret_cast<DWORD_PTR>(data.get()));
        m_rowData.push_back(std::move(data));
        // The snapshot is built separately from the same item, so edits to the row's record do not
        // reach it.
        AddSnapshot(std::make_unique<CQXKovrinComponentData>(item.Get()));
    }
}

BOOL CComponentVarsGrid::IsModified() {
    return RowsDifferFromSnapshots([this](int row, CTessarineDataObject* snapshot) {
        auto* record = static_cast<CQXKovrinComponentData*>(snapshot);
        const auto* data = reinterpret_cast<CQXKovrinComponentGridData*>(CListCtrl::GetItemData(row));
        // A row without a record counts as changed. Comparing the records finds what the dialog
        // changed; comparing the cells finds what was typed into the grid, which the record need
        // not reflect.
        return !data || *record != *data || record->GetName() != GetItemText(row, m_nNameColumn) ||
               record->m_strLifeTime != GetItemText(row, m_nLifeTimeColumn) ||
               record->m_strSessionName != GetItemText(row, m_nSessionColumn);
    });
}

HRESULT CComponentVarsGrid::ClearModel(IDispatch* pServerPage) {
    CComQIPtr<IQXServerPage> page(pServerPage);
    CComPtr<IDispatch> object;
    if (!page || FAILED(page->GetComponents(&object)))
        return E_FAIL;
    CComQIPtr<IQXComponentList> list(object.Get());
    return list ? list->Clear() : E_FAIL;
}

void CComponentVarsGrid::MovePasswordToStore(int nRow, CQXKovrinComponentGridData& data) {
    // A value that is already a reference comes back unchanged, so calling this from both
    // SaveToTag and WriteModel stores a password once.
    tp::server::PagePassword password = tp::server::PasswordForPage(data);
    if (!password.reason.empty()) {
        // The password must not reach the page in the clear: nothing is written.
        throw COleException(E_FAIL, "The password of the component variable \"" +
                                        std::string(GetItemText(nRow, m_nNameColumn)) +
                                        "\" could not be kept in the credential store: " + password.reason);
    }
    data.m_strPasswordValue = password.value;
}

void CComponentVarsGrid::SaveToTag() {
    // Without a server page nothing is written: no password is stored either.
    const int rows = HasServerPage() ? GetItemCount() : 0;
    // All rows are handled before the base class writes anything. If the third row throws, the
    // page is untouched, though the first two records already hold their references.
    for (int row = 0; row < rows; ++row) {
        if (auto* data = reinterpret_cast<CQXKovrinComponentGridData*>(CListCtrl::GetItemData(row)))
            MovePasswordToStore(row, *data);
    }
    CParamBaseGrid::SaveToTag();
}

HRESULT CComponentVarsGrid::WriteModel(IDispatch* pServerPage) {
    CComQIPtr<IQXServerPage> page(pServerPage);
    if (!page)
        return E_FAIL;
    for (int row = 0; row < GetItemCount(); ++row) {
        auto* data = reinterpret_cast<CQXKovrinComponentGridData*>(CListCtrl::GetItemData(row));
        if (!data)
            continue;
        // A constant password goes to the user's credential store; the page keeps the reference.
        MovePasswordToStore(row, *data);
        // Name, life time and session name come from the cells, the other seven values from the
        // record.
        HRESULT hr = page->AddComponent(
            Bstr(GetItemText(row, m_nNameColumn)), Bstr(data->m_strComponent), Bstr(data->m_strServer),
            Bstr(data->m_strInterface), Bstr(GetItemText(row, m_nLifeTimeColumn)),
            Bstr(GetItemText(row, m_nSessionColumn)), Bstr(data->m_strUserIDBindType),
            Bstr(data->m_strUserIDValue), Bstr(data->m_strPasswordBindType), Bstr(data->m_strPasswordValue));
        // The first failure ends the write; components added before it stay in the page's list.
        if (FAILED(hr))
            return hr;
    }
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->UpdateQXParams() : E_FAIL;
}
