/*
 * Shows the page's parameter list as grid rows and writes the edited rows back. Loading stores a
 * snapshot beside each row, and the modified test compares the cells with those snapshots. Saving
 * does not update single entries: it empties the model's list, adds every row again, has the sheet
 * update its stored parameters and finally marks the document dirty. The model is reached through
 * the sheet, so the server page arguments are ignored.
 */
#include "server/PageParamsGrid.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "host/server/ServerDataObjects.h"
#include "platform/com/Bstr.h"
#include "res/resource.h"
#include "server/ServerModelAccess.h"

using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CPageParamsGrid, CParamBaseGrid)

namespace {

// Null covers both a missing sheet and a failed query. Loading then leaves the grid empty, and
// ClearModel reports E_FAIL, which stops a save before any row is written.
CComPtr<IDispatch> ParameterList(IHTMLTagPropertySheet* sheet) {
    CComPtr<IDispatch> object;
    if (!sheet || FAILED(sheet->GetPageParams(&object)) || !object)
        return nullptr;
    CComQIPtr<IQXPageParams> params(object.Get());
    CComPtr<IDispatch> list;
    if (!params || FAILED(params->GetParameters(&list)))
        return nullptr;
    return list;
}

} // namespace

void CPageParamsGrid::PreSubclassWindow() {
    CParamBaseGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    // The second column takes the remainder instead of its own percentage, so rounding leaves no
    // gap: a width of 401 gives 152 and 249.
    int nameWidth = static_cast<int>(width * 0.38);
    m_nNameColumn = InsertColumn(0, LoadStringOrThrow(IDS_PARAMETER_NAME), LVCFMT_LEFT, nameWidth);
    m_nDefaultColumn = InsertColumn(1, LoadStringOrThrow(IDS_DEFAULT_VALUE), LVCFMT_LEFT, width - nameWidth);
}

CString CPageParamsGrid::GetAttributeName() {
    return LoadStringOrThrow(IDS_ATTR_QXPARAMS);
}

CStringList* CPageParamsGrid::GetNamesList() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetParametersList() : nullptr;
}

BOOL CPageParamsGrid::ColIsEditable(int nColumn) {
    if (nColumn == m_nDefaultColumn)
        return HasServerPage();
    return CParamBaseGrid::ColIsEditable(nColumn);
}

void CPageParamsGrid::LoadFromTag(BOOL) {
    ClearItems(TRUE);
    CComPtr<IDispatch> list = ParameterList(GetSheet());
    if (!list)
        return;
    std::vector<CComPtr<IDispatch>> items;
    (void)tp::server::ListItems(list.Get(), items);
    // Items that are not parameters are skipped before either a row or a snapshot is made, which
    // keeps the two in step.
    for (const CComPtr<IDispatch>& item : items) {
        if (!CComQIPtr<IQXParameter>(item.Get()))
            continue;
        auto snapshot = std::make_unique<CQXParamData>(item.Get());
        AppendRow({{m_nNameColumn, snapshot->GetName()}, {m_nDefaultColumn, snapshot->GetDefaultValue()}});
        // Moving the snapshot comes last because the row above is filled from it.
        AddSnapshot(std::move(snapshot));
    }
}

BOOL CPageParamsGrid::IsModified() {
    return RowsDifferFromSnapshots([this](int row, CTessarineDataObject* snapshot) {
        // The cast relies on LoadFromTag, which adds snapshots of this type.
        auto* param = static_cast<CQXParamData*>(snapshot);
        return GetItemText(row, m_nNameColumn) != param->GetName() ||
               GetItemText(row, m_nDefaultColumn) != param->GetDefaultValue();
    });
}

HRESULT CPageParamsGrid::ClearModel(IDispatch*) {
    CComQIPtr<IQXParameterList> list(ParameterList(GetSheet()).Get());
    return list ? list->Clear() : E_FAIL;
}

HRESULT CPageParamsGrid::WriteModel(IDispatch*) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    CComPtr<IDispatch> object;
    if (!sheet || FAILED(sheet->GetIPageParams(&object)))
        return E_FAIL;
    CComQIPtr<IQXPageParams> params(object.Get());
    if (!params)
        return E_FAIL;
    // The first row that fails ends the loop, and the sheet is not asked to update.
    for (int row = 0; row < GetItemCount(); ++row) {
        HRESULT hr = params->AddParameter(CComBSTR(GetItemText(row, m_nNameColumn).GetString()),
                                          CComBSTR(GetItemText(row, m_nDefaultColumn).GetString()));
        if (FAILED(hr))
            return hr;
    }
    return sheet->UpdateQXParams();
}

void CPageParamsGrid::SaveToTag() {
    // Parameters need no server page object: every page has them.
    IHTMLTagPropertySheet* sheet = GetSheet();
    // The order matters: clearing after writing would drop the new rows, and writing without
    // clearing would add them to the old ones. A failure in either step leaves the document
    // unmarked.
    if (!sheet || FAILED(ClearModel(nullptr)) || FAILED(WriteModel(nullptr)))
        return;
    sheet->DirtyDocument();
}
