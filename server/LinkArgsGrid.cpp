/*
 * Edits the arguments a link passes to its destination, kept as text in one attribute of the tag.
 * Loading parses that text into rows and snapshots, then opens the destination's page and adds a
 * row for each named parameter that has none, bound to a like-named item of the current page where
 * there is one. Item data marks the rows that name a destination parameter, which protects them
 * from renaming and deletion. A row's bind type decides how its value is edited. Saving builds a
 * new list from the rows, so the page model is not written.
 */
#include "server/LinkArgsGrid.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "host/server/ServerDataObjects.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "res/resource.h"
#include "server/OpenTargetServerPage.h"
#include "server/ServerModelAccess.h"

using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CLinkArgsGrid, CParamBaseGrid)

namespace {

// Item data of a row that names one of the destination's parameters.
constexpr DWORD_PTR kProtectedRow = 1;

CString FromBstr(BSTR text) {
    return CString(com::BstrToUtf8(text).c_str());
}

// The names of a server page object's parameters or variables, in order.
void ModelNames(IHTMLTagPropertySheet* sheet, bool variables, CStringList& names) {
    CComQIPtr<IQXServerPage> page(sheet ? sheet->GetServerPageObject().Get() : nullptr);
    CComPtr<IDispatch> list;
    if (!page || FAILED(variables ? page->GetVariables(&list) : page->GetParameters(&list)))
        return;
    (void)tp::server::AppendRecordNames(list.Get(), names);
}

// The NAME of every element of the page that carries QXSERVERSCRIPTABLE, in
// document order; empty names are left out.
void ScriptableControlNames(IHTMLTagPropertySheet* sheet, const CString& scriptable,
                            const CString& nameAttribute, CStringList& names) {
    CComPtr<IQXHtmlTreeExpert> tree;
    CComPtr<IQXHtmlItem> root;
    if (!sheet || FAILED(sheet->GetTreeExpertOfCurrentPage(&tree, nullptr)) || !tree ||
        FAILED(tree->GetRootItem(&root)) || !root)
        return;
    CComBSTR attribute(scriptable.GetString());
    hostaccess::ForEachItemFrom(root, [&](IQXHtmlItem* item) {
        BOOL has = FALSE;
        // An element whose attribute test fails is passed over like one without the attribute;
        // returning true carries on the walk.
        if (FAILED(item->HasAttribute(attribute, &has)) || !has)
            return true;
        CString name;
        if (SUCCEEDED(hostaccess::ItemAttribute(item, nameAttribute, name)) && !name.IsEmpty())
            names.AddTail(name);
        return true;
    });
}

CComPtr<IQXLinkArgList> NewLinkArgList() {
    // The class must be registered before CoCreateInstance can find it. Callers have to check for
    // null, the result when creation fails.
    tp::server::RegisterServerClasses();
    CComPtr<IQXLinkArgList> list;
    if (FAILED(list.CoCreateInstance(CLSID_QXLinkArgList)))
        return nullptr;
    return list;
}

bool Contains(CStringList& list, const CString& name) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // The comparison is exact, so case counts here, unlike in the row search of
        // AddTargetParameters.
        if (list.GetNext(pos) == name)
            return true;
    }
    return false;
}

} // namespace

CLinkArgsGrid::CLinkArgsGrid() = default;

void CLinkArgsGrid::PreSubclassWindow() {
    CParamBaseGrid::PreSubclassWindow();
    // These texts are compared with the bind type cells and used as attribute names, so they have
    // to be loaded before any row is read or edited.
    m_strNone = LoadStringOrThrow(IDS_VAL_NONE);
    m_strAttribute = LoadStringOrThrow(IDS_ATTR_QXLINKARGS);
    m_strConstant = LoadStringOrThrow(IDS_CONSTANT);
    m_strVariable = LoadStringOrThrow(IDS_VARIABLE);
    m_strPageParameter = LoadStringOrThrow(IDS_PAGE_PARAMETER);
    m_strExpression = LoadStringOrThrow(IDS_EXPRESSION);
    m_strControl = LoadStringOrThrow(IDS_CONTROL);
    m_strScriptable = LoadStringOrThrow(IDS_ATTR_QXSERVERSCRIPTABLE);
    m_strName = LoadStringOrThrow(IDS_ATTR_NAME);

    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    int nameWidth = static_cast<int>(width * 0.38);
    int typeWidth = static_cast<int>(width * 0.22);
    m_nNameColumn = InsertColumn(0, LoadStringOrThrow(IDS_PARAMETER_NAME), LVCFMT_LEFT, nameWidth);
    m_nBindTypeColumn = InsertColumn(1, LoadStringOrThrow(IDS_BIND_TYPE), LVCFMT_LEFT, typeWidth);
    // The last column takes what rounding leaves: a width of 501 splits into 190, 110 and 201.
    m_nBindValueColumn =
        InsertColumn(2, LoadStringOrThrow(IDS_BIND_VALUE), LVCFMT_LEFT, width - nameWidth - typeWidth);
}

CString CLinkArgsGrid::GetAttributeName() {
    // Loaded afresh, so the answer does not depend on PreSubclassWindow having filled
    // m_strAttribute.
    return LoadStringOrThrow(IDS_ATTR_QXLINKARGS);
}

BOOL CLinkArgsGrid::IsProtectedRow(int nRow) const {
    // The range test lets callers pass -1 for "no selection" and get FALSE.
    return nRow >= 0 && nRow < GetItemCount() && GetItemData(nRow) == kProtectedRow;
}

BOOL CLinkArgsGrid::CanDelete(int nRow) {
    // The selected row decides; nRow counts only when nothing is selected.
    return !IsProtectedRow(GetSelectedRow() >= 0 ? GetSelectedRow() : nRow);
}

BOOL CLinkArgsGrid::ColIsEditable(int nColumn) {
    int row = GetSelectedRow();
    if (nColumn == m_nNameColumn)
        return !IsProtectedRow(row);
    // A row bound to nothing has no value to edit, and without a selected row the value column is
    // closed too.
    if (nColumn == m_nBindValueColumn)
        return row >= 0 && GetItemText(row, m_nBindTypeColumn) != m_strNone;
    return CParamBaseGrid::ColIsEditable(nColumn);
}

int CLinkArgsGrid::GetColType(int nColumn) {
    if (nColumn == m_nBindTypeColumn)
        return GRID_COL_COMBO;
    if (nColumn != m_nBindValueColumn)
        return GRID_COL_EDIT;
    int row = GetSelectedRow();
    CString type = row >= 0 ? GetItemText(row, m_nBindTypeColumn) : CString();
    // Variables and page parameters are picked from a list, as are controls when m_bControl is
    // set. Constants and expressions are typed, and so is the value when no row is selected.
    bool listed = type == m_strVariable || type == m_strPageParameter || (m_bControl && type == m_strControl);
    return listed ? GRID_COL_COMBO : GRID_COL_EDIT;
}

void CLinkArgsGrid::GetComboboxStringsArray(int nRow, int nColumn, CStringArray& strings) {
    strings.RemoveAll();
    if (nColumn == m_nBindTypeColumn) {
        strings.Add(m_strConstant);
        strings.Add(m_strVariable);
        strings.Add(m_strPageParameter);
        strings.Add(m_strNone);
        IHTMLTagPropertySheet* sheet = GetSheet();
        // Expressions are offered unless the sheet reports a JSP target; without a sheet they are
        // offered as well.
        if (!sheet || !sheet->IsJSPTarget())
            strings.Add(m_strExpression);
        if (m_bControl)
            strings.Add(m_strControl);
        return;
    }
    if (nColumn == m_nBindValueColumn && nRow >= 0)
        BindValueChoices(GetItemText(nRow, m_nBindTypeColumn), strings);
}

void CLinkArgsGrid::BindValueChoices(const CString& bindType, CStringArray& strings) {
    // Bind types with nothing to list, such as a constant, leave the names empty and add no
    // choices.
    CStringList names;
    if (bindType == m_strVariable)
        ModelNames(GetSheet(), true, names);
    else if (bindType == m_strPageParameter)
        ModelNames(GetSheet(), false, names);
    else if (m_bControl && bindType == m_strControl)
        ScriptableControlNames(GetSheet(), m_strScriptable, m_strName, names);
    for (POSITION pos = names.GetHeadPosition(); pos;)
        strings.Add(names.GetNext(pos));
}

BOOL CLinkArgsGrid::IsNameUnique(int) {
    // Arguments name the destination's parameters, not names of this page.
    return TRUE;
}

void CLinkArgsGrid::LoadFromTag(BOOL) {
    ClearItems(TRUE);
    m_bStoredTextUnreadable = false;
    // The order matters. Stored arguments come first so that AddTargetParameters finds their rows
    // and does not add them again, and the initial state is saved last so that it includes the
    // added rows.
    LoadFromAttribute(TRUE);
    AddTargetParameters(TRUE);
    SaveInitialState();
}

void CLinkArgsGrid::LoadFromAttribute(BOOL) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    CString text;
    if (!sheet || FAILED(sheet->GetAttributeValue(m_strAttribute, text)) || text.IsEmpty())
        return;
    CComPtr<IQXLinkArgList> list = NewLinkArgList();
    HRESULT hr = list ? list->LoadFromText(CComBSTR(text.GetString())) : E_FAIL;
    // S_FALSE is a success code, so it is noted here and the items that were read still become
    // rows; IsModified then uses a different comparison.
    m_bStoredTextUnreadable = hr == S_FALSE;
    if (FAILED(hr))
        return;
    std::vector<CComPtr<IDispatch>> items;
    (void)tp::server::ListItems(list.Get(), items);
    for (const CComPtr<IDispatch>& item : items) {
        if (!CComQIPtr<IQXLinkArg>(item.Get()))
            continue;
        auto snapshot = std::make_unique<CQXLinkData>(item.Get());
        AppendRow({{m_nNameColumn, snapshot->GetName()},
                   {m_nBindValueColumn, snapshot->m_strBindValue},
                   {m_nBindTypeColumn, snapshot->m_strBindType}});
        // The snapshot is moved away only after the row has taken its texts from it.
        AddSnapshot(std::move(snapshot));
    }
}

void CLinkArgsGrid::AddTargetParameters(BOOL) {
    CHTMLTagPropertyPage* page = GetPage();
    if (!page)
        return;
    CComQIPtr<IQXServerPage> target(OpenTargetServerPage(page->GetDestination()).Get());
    CComPtr<IDispatch> list;
    if (!target || FAILED(target->GetParameters(&list)))
        return;
    std::vector<CComPtr<IDispatch>> items;
    (void)tp::server::ListItems(list.Get(), items);

    IHTMLTagPropertySheet* sheet = GetSheet();
    CStringList parameters;
    CStringList variables;
    CStringList controls;
    // The names of the current page are gathered once, before the loop, rather than for every
    // parameter.
    ModelNames(sheet, false, parameters);
    ModelNames(sheet, true, variables);
    if (m_bControl)
        ScriptableControlNames(sheet, m_strScriptable, m_strName, controls);

    for (const CComPtr<IDispatch>& item : items) {
        std::optional<CString> name = tp::server::RecordName(item.Get());
        if (!name || name->IsEmpty())
            continue;
        int found = -1;
        for (int row = 0; row < GetItemCount() && found < 0; ++row) {
            // Case is ignored, so a stored argument "ID" is taken as the destination's parameter
            // "id" and no second row appears.
            if (GetItemText(row, m_nNameColumn).CompareNoCase(*name) == 0)
                found = row;
        }
        if (found >= 0) {
            // A stored argument keeps its name and binding and is only marked as protected.
            SetItemData(found, kProtectedRow);
            continue;
        }
        // The first match wins, in the order page parameter, variable, control. If "id" is both a
        // page parameter and a variable, the row is bound to the page parameter "id"; a name found
        // nowhere gets the "none" type and an empty value.
        CString bindType = m_strNone;
        if (Contains(parameters, *name))
            bindType = m_strPageParameter;
        else if (Contains(variables, *name))
            bindType = m_strVariable;
        else if (m_bControl && Contains(controls, *name))
            bindType = m_strControl;
        CString bindValue = bindType == m_strNone ? CString() : *name;
        int row = AppendRow(
            {{m_nNameColumn, *name}, {m_nBindTypeColumn, bindType}, {m_nBindValueColumn, bindValue}});
        // A negative result means that no row was added, so there is nothing to mark.
        if (row >= 0)
            SetItemData(row, kProtectedRow);
    }
}

BOOL CLinkArgsGrid::IsModified() {
    // When the stored text gave S_FALSE, the snapshots are not used as the measure and the simple
    // grid's own check decides.
    if (m_bStoredTextUnreadable)
        return CSimpleGrid::IsModified();
    return RowsDifferFromSnapshots([this](int row, CTessarineDataObject* snapshot) {
        auto* link = static_cast<CQXLinkData*>(snapshot);
        return GetItemText(row, m_nNameColumn) != link->GetName() ||
               GetItemText(row, m_nBindValueColumn) != link->m_strBindValue ||
               GetItemText(row, m_nBindTypeColumn) != link->m_strBindType;
    });
}

HRESULT CLinkArgsGrid::ClearModel(IDispatch*) {
    // Arguments live in the tag's attribute, so there is nothing in the page model to clear, and
    // WriteModel likewise just reports success.
    return S_OK;
}

HRESULT CLinkArgsGrid::WriteModel(IDispatch*) {
    return S_OK;
}

void CLinkArgsGrid::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    CComPtr<IQXLinkArgList> list = NewLinkArgList();
    if (!sheet || !list)
        return;
    // The whole list is built before the tag is touched. If a row cannot be added or the text
    // cannot be produced, the method returns and the attribute keeps its old value.
    for (int row = 0; row < GetItemCount(); ++row) {
        HRESULT hr = list->Add(CComBSTR(GetItemText(row, m_nNameColumn).GetString()),
                               CComBSTR(GetItemText(row, m_nBindValueColumn).GetString()),
                               CComBSTR(GetItemText(row, m_nBindTypeColumn).GetString()));
        if (FAILED(hr))
            return;
    }
    CComBSTR text;
    if (FAILED(list->GetText(&text)))
        return;
    CString value = FromBstr(text);
    // Empty text removes the attribute instead of leaving an empty one, and only if the tag has
    // it.
    if (value.IsEmpty()) {
        if (sheet->AttributeIsUsed(m_strAttribute))
            sheet->RemoveAttribute(m_strAttribute);
    } else
        sheet->AddAttribute(m_strAttribute, value);
}
