/*
 * Shares the row handling, checks and saving that the concrete grids of server records build on;
 * those supply ClearModel and WriteModel and set the name and session columns. A load goes through
 * ClearItems, AppendRow and AddSnapshot, and a row's index has to match its snapshot's for the
 * later comparison. UpdateNamesList copies the name cells into one of the sheet's lists;
 * IsNameUnique, called by CheckValid, counts in those lists, so they must be current before a
 * check. SaveToTag clears the stored records and writes the rows anew.
 */
#include "server/ParamBaseGrid.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "host/server/ServerDataObjects.h"
#include "host/ui/QXMessageBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertySheet.h"
#include "res/resource.h"
#include "server/ServerValueRules.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(CParamBaseGrid, CSimpleGrid)

namespace {

// A null list counts as 0, so a caller can add up several lists without testing each. The
// comparison is case-sensitive.
int CountIn(CStringList* list, const CString& name) {
    int count = 0;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        if (list->GetNext(pos) == name)
            ++count;
    }
    return count;
}

} // namespace

// Rows can be added, deleted and moved: the order of the records is what the
// page stores.
CParamBaseGrid::CParamBaseGrid()
    : CSimpleGrid(GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN, 0u), CAttributeCtrl(kNoId) {}

// Defined here because the header only forward-declares CTessarineDataObject, and destroying
// m_snapshots needs the complete type.
CParamBaseGrid::~CParamBaseGrid() = default;

// The empty name stands for no attribute: the rows reach the page through SaveToTag's model calls
// instead.
CString CParamBaseGrid::GetAttributeName() {
    return CString();
}

BOOL CParamBaseGrid::RowNeedsSessionName(int) {
    return FALSE;
}

// With this default, UpdateNamesList does nothing.
CStringList* CParamBaseGrid::GetNamesList() {
    return nullptr;
}

CTessarineDataObject* CParamBaseGrid::GetRowData(int) {
    return nullptr;
}

void CParamBaseGrid::UpdateNamesList() {
    CStringList* names = GetNamesList();
    if (!names || m_nNameColumn < 0)
        return;
    // The list is rebuilt rather than patched, so deleted and renamed rows leave no stale names
    // behind to upset the count in IsNameUnique.
    names->RemoveAll();
    for (int row = 0; row < GetItemCount(); ++row)
        names->AddTail(GetItemText(row, m_nNameColumn));
}

// Counts the name over all three lists of the sheet, this grid's own entry included. "id" as both
// a parameter and a variable gives 2 and fails; a name missing from the lists gives 0 and fails as
// well.
BOOL CParamBaseGrid::IsNameUnique(int nRow) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return TRUE;
    CString name = GetItemText(nRow, m_nNameColumn);
    int count = CountIn(sheet->GetParametersList(), name) + CountIn(sheet->GetVariablesList(), name) +
                CountIn(sheet->GetKovObjectsList(), name);
    // Only the yes or no of the sheet's answer is used; CheckValid picks its own message.
    UINT message = kNoId;
    return count == 1 && sheet->IsUniqueCtrlNameValue(name, &message);
}

// Keeping the snapshots lets rows filled in afterwards still be compared with the records loaded
// earlier.
void CParamBaseGrid::ClearItems(BOOL bDeleteSnapshots) {
    if (bDeleteSnapshots)
        m_snapshots.clear();
    DeleteAllItems();
    AddEmptyItem(0, TRUE);
}

BOOL CParamBaseGrid::DeleteAllItems() {
    return CSimpleGrid::DeleteAllItems();
}

// Only the session column depends on a row, and that row is the selected one, since the call
// passes no row. Without a selection the column stays closed.
BOOL CParamBaseGrid::ColIsEditable(int nColumn) {
    if (nColumn != m_nSessionColumn || m_nSessionColumn < 0)
        return TRUE;
    int row = GetSelectedRow();
    return row >= 0 && RowNeedsSessionName(row);
}

DWORD CParamBaseGrid::GetComboboxStyle(int) {
    // Every list of these grids offers fixed choices: the user can only pick.
    return CBS_DROPDOWNLIST;
}

BOOL CParamBaseGrid::CheckValid(CHTMLTagPropertyPage* page) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    // Stops at the first failing row. Within a row a later test overwrites the message of an
    // earlier one, so the order below sets the priority: a name "1a" that occurs twice is reported
    // as an invalid script name, not as a duplicate.
    for (int row = 0; row < GetItemCount(); ++row) {
        CString name = GetItemText(row, m_nNameColumn);
        UINT message = kNoId;
        if (RowNeedsSessionName(row) && m_nSessionColumn >= 0 &&
            !IsValidScriptName(GetItemText(row, m_nSessionColumn)))
            message = IDS_INVALID_SCRIPT_NAME;
        if (name.IsEmpty())
            message = IDS_BLANK_ATTRIBUTE_NAME;
        if (name.CompareNoCase("STYLE") == 0 && sheet && sheet->FromPageView())
            message = IDS_NO_STYLE_FROM_ADVANCED;
        if (!IsNameUnique(row))
            message = IDS_NAME_NOT_UNIQUE;
        if (!IsValidScriptName(name))
            message = IDS_INVALID_SCRIPT_NAME;
        if (message != kNoId)
            return ReportFailure(page, message, row, m_nNameColumn);
    }
    return TRUE;
}

// Always answers FALSE, so CheckValid can return the call directly.
BOOL CParamBaseGrid::ReportFailure(CHTMLTagPropertyPage* page, UINT nMessageId, int nRow, int nColumn) {
    CHTMLTagPropertyPage* target = page ? page : GetPage();
    if (target) {
        // The page is brought to the front before the message appears, so the user sees the grid
        // it refers to and the cell can take the focus.
        if (auto* propertySheet = dynamic_cast<CPropertySheet*>(target->GetParent()))
            propertySheet->SetActivePage(target);
    }
    QXMessageBox(LoadStringOrThrow(nMessageId), kNoId, MB_OK, 0);
    // TRUE as the last argument makes the first one a window handle: the dialog moves the focus to
    // the grid before the cell editor opens.
    if (target)
        target->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetSafeHwnd()), TRUE);
    EditCell(nRow, nColumn);
    return FALSE;
}

bool CParamBaseGrid::HasServerPage() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet && static_cast<bool>(CComQIPtr<IQXServerPage>(sheet->GetServerPageObject().Get()));
}

void CParamBaseGrid::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    CComPtr<IDispatch> object = sheet->GetServerPageObject();
    CComQIPtr<IQXServerPage> page(object.Get());
    if (!page)
        return;
    // A model cleared but not written again, or a record the page did not
    // take, must not pass for saved: the sheet's pass then writes nothing.
    HRESULT hr = ClearModel(object.Get());
    // Rows are written only into a cleared model; if clearing fails, hr keeps that error for the
    // throw below.
    if (SUCCEEDED(hr))
        hr = WriteModel(object.Get());
    if (FAILED(hr))
        throw COleException(hr, "The rows of the grid could not be written into the page's server data.");
    sheet->DirtyDocument();
}

int CParamBaseGrid::AppendRow(const std::vector<std::pair<int, CString>>& cells) {
    // The entry row stays last: the record goes in before it.
    int row = InsertItem(GetItemCount(), "");
    if (row < 0)
        return -1;
    for (const auto& [column, text] : cells) {
        // A negative column means the grid lacks it, as m_nSessionColumn does at its default of
        // -1; its text is dropped.
        if (column >= 0)
            SetItemText(row, column, text);
    }
    AddEmptyItem(0, TRUE);
    return row;
}

// Takes ownership. Call it in the same order as AppendRow, because rows and snapshots are paired
// by index.
void CParamBaseGrid::AddSnapshot(std::unique_ptr<CTessarineDataObject> snapshot) {
    m_snapshots.push_back(std::move(snapshot));
}

// The grid keeps ownership; the pointer is valid until ClearItems drops the snapshots.
CTessarineDataObject* CParamBaseGrid::GetSnapshot(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetSnapshotCount())
        return nullptr;
    return m_snapshots[static_cast<std::size_t>(nIndex)].get();
}
