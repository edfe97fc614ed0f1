/*
 * Lists the attributes that a tag's definition declares and writes changed values back to the
 * element. LoadFromTag finds the definition by tag name and makes one record per attribute; the
 * map owns the records, while the rows hold plain pointers to them. A record keeps the value as
 * loaded, and IsModified and SaveToTag compare the cells with it. ReadValue and WriteValue hide
 * the difference in names and quoting between the two views. While a cell editor is being created,
 * m_nEditorRow carries its row to GetColType.
 */
#include "jsp/JSPTagAttributesGrid.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/jsp/JspValueQuoting.h"
#include "host/jsp/PlaceholderNames.h"
#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "host/ui/GridBrowseEdit.h"
#include "host/ui/GridComboboxCtrl.h"
#include "host/ui/QXDOResources.h"
#include "host/ui/QXMessageBox.h"
#include "host/widgets/URLPickerDlg.h"
#include "jsp/JSPAttribute.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertySheet.h"
#include "res/resource.h"

#include <algorithm>
#include <vector>

using tp::framework::LoadStringOrThrow;

namespace {

CString Text(BSTR text) {
    return CString(com::BstrToUtf8(text).c_str());
}

// The URL picker over a value cell: its URL replaces the text on OK.
int BrowseURL(CGridBrowseEdit*, CString& text, void* pContext) {
    // The context is the grid itself, as registered in NewGridCtrlEx.
    auto* grid = static_cast<CJSPTagAttributesGrid*>(pContext);
    CQXDOResources resources;
    CURLPickerDlg picker(0, nullptr, text, nullptr, nullptr, grid->GetFullPath(), grid->GetProject(), nullptr,
                         0, 0, nullptr, 1);
    // Cancelling returns 2 and leaves the text untouched; a chosen URL returns 1.
    if (picker.DoModal() != IDOK)
        return 2;
    text = picker.GetURL();
    return 1;
}

// Allowed values split at every comma; an empty last entry is left out.
void SplitAllowedValues(const CString& allowed, CStringArray& strings) {
    // "a,,b," gives "a", an empty entry and "b"; an empty text gives no entries. Spaces around
    // commas are kept.
    std::string text(static_cast<const char*>(allowed));
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        strings.Add(CString(text.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    if (start < text.size())
        strings.Add(CString(text.substr(start).c_str()));
}

} // namespace

CJSPTagAttributesGrid::CJSPTagAttributesGrid(CHTMLTagPropertyPage* pPage, int nButtons)
    : CSimpleGrid(nButtons, 0u), CAttributeCtrl(tp::framework::kNoId), m_pPage(pPage) {}

CJSPTagAttributesGrid::~CJSPTagAttributesGrid() {
    ClearRecords();
}

void CJSPTagAttributesGrid::PreSubclassWindow() {
    CSimpleGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    int third = client.Width() / 3;
    m_nNameColumn = InsertColumn(0, LoadStringOrThrow(IDS_ATTRIBUTE_NAME), LVCFMT_LEFT, third);
    m_nValueColumn = InsertColumn(1, LoadStringOrThrow(IDS_ATTR_VALUE), LVCFMT_LEFT, third);
    // The last column takes what the division leaves over: a width of 100 gives 33, 33 and 34.
    m_nRequiredColumn =
        InsertColumn(2, LoadStringOrThrow(IDS_REQUIRED), LVCFMT_LEFT, client.Width() - 2 * third);
}

// Rows still pointing at these records must be deleted or refilled before they are used again.
// Emptying the map afterwards lets this run repeatedly without deleting a record twice.
void CJSPTagAttributesGrid::ClearRecords() {
    for (POSITION pos = m_mapRecords.GetStartPosition(); pos;) {
        CString name;
        void* record = nullptr;
        m_mapRecords.GetNextAssoc(pos, name, record);
        delete static_cast<CJSPAttribute*>(record);
    }
    m_mapRecords.RemoveAll();
}

// The pointer is borrowed from the map and is valid until ClearRecords runs.
CJSPAttribute* CJSPTagAttributesGrid::RecordOf(int nRow) const {
    return reinterpret_cast<CJSPAttribute*>(GetItemData(nRow));
}

IQXHtmlItem* CJSPTagAttributesGrid::TagItem() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return nullptr;
    IQXHtmlItem* item = sheet->GetIQXHtmlItem();
    // The sheet's own item comes first, the one from Trident is the fallback. LoadFromTag only
    // tests whether there is one at all.
    return item ? item : sheet->GetIQXHtmlItemFromTrident();
}

// An HTML element behind the sheet means the design view. Names and quoting both depend on this
// answer, so reading and writing must see the same one.
BOOL CJSPTagAttributesGrid::IsPlaceholder() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    return sheet && sheet->GetHTMLElement() != nullptr;
}

CString CJSPTagAttributesGrid::JSPTagNameOf(IHTMLTagPropertySheet* sheet) {
    if (!sheet)
        return CString();
    if (!sheet->GetHTMLElement())
        return sheet->GetTagName();
    CString name;
    if (FAILED(sheet->GetAttributeValue("QXJSPTAG", name)))
        return CString();
    return name;
}

CString CJSPTagAttributesGrid::StoredName(const CString& jspName) {
    if (!IsPlaceholder())
        return jspName;
    return CString(tp::jsp::StoredAttributeName(static_cast<const char*>(jspName)).c_str());
}

// Needs a sheet: LoadFromTag returns early without one before it gets here.
CString CJSPTagAttributesGrid::ReadValue(const CString& jspName) {
    CString value;
    // An attribute the tag does not carry reads as empty.
    if (FAILED(GetSheet()->GetAttributeValue(StoredName(jspName), value)))
        return CString();
    if (IsPlaceholder())
        return value; // the placeholder gives the value as typed
    return CString(tp::jsp::UnquoteJspValue(static_cast<const char*>(value)).c_str());
}

// Needs a sheet, which SaveToTag checks first. The quoting mirrors the unquoting in ReadValue:
// source view only.
void CJSPTagAttributesGrid::WriteValue(const CString& jspName, const CString& value) {
    CString written =
        IsPlaceholder() ? value : CString(tp::jsp::QuoteJspValue(static_cast<const char*>(value)).c_str());
    GetSheet()->AddAttribute(StoredName(jspName), written);
}

void CJSPTagAttributesGrid::AddRowsSorted(const CPtrArray& records) {
    std::vector<CJSPAttribute*> sorted;
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        sorted.push_back(static_cast<CJSPAttribute*>(records[i]));
    // Names that differ only in case compare as equal, and the stable sort keeps them in the order
    // of the definition.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CJSPAttribute* a, const CJSPAttribute* b) {
        return a->m_strName.CompareNoCase(b->m_strName) < 0;
    });
    for (CJSPAttribute* record : sorted) {
        int row = InsertItem(GetItemCount(), record->m_strName);
        SetItemData(row, reinterpret_cast<DWORD_PTR>(record));
        SetItemText(row, m_nValueColumn, record->m_strValue);
        if (m_nRequiredColumn >= 0 && record->m_nRequired)
            SetItemText(row, m_nRequiredColumn, "Y");
    }
}

void CJSPTagAttributesGrid::LoadFromTag(BOOL) {
    // The rows go before the records, since their item data points at them.
    DeleteAllItems();
    ClearRecords();
    AddEmptyItem(0, TRUE);
    IHTMLTagPropertySheet* sheet = GetSheet();
    IQXTagList* tagList = sheet ? sheet->GetIQXTagList() : nullptr;
    if (!TagItem() || !tagList) {
        // Each way out of this method passes through SaveInitialState, also when no attribute rows
        // were added.
        SaveInitialState();
        return;
    }
    CComPtr<IQXTag> tag;
    CComPtr<IQXAttributeList> definitions;
    CComBSTR name(static_cast<const char*>(JSPTagNameOf(sheet)));
    if (FAILED(tagList->GetTag(name, &tag)) || !tag || FAILED(tag->GetAttributeList(&definitions)) ||
        !definitions) {
        SaveInitialState();
        return;
    }
    CPtrArray records;
    // Next advances a position kept in the list, so the walk has to start from the beginning. It
    // ends at the first result other than S_OK.
    definitions->Reset();
    for (;;) {
        CComPtr<IQXAttribute> definition;
        if (definitions->Next(&definition) != S_OK || !definition)
            break;
        CComBSTR attributeName;
        CComBSTR allowed;
        BOOL required = FALSE;
        BOOL url = FALSE;
        definition->get_Name(&attributeName);
        definition->get_Required(&required);
        definition->get_IsURL(&url);
        definition->get_AllowedValues(&allowed);
        CString jspName = Text(attributeName);
        void* known = nullptr;
        // The first definition of a name wins. Checking before the allocation also keeps SetAt
        // from replacing a pointer that the map owns.
        if (jspName.IsEmpty() || m_mapRecords.Lookup(jspName, known))
            continue;
        auto* record =
            new CJSPAttribute(jspName, ReadValue(jspName), required ? 1 : 0, url ? 1 : 0, Text(allowed));
        m_mapRecords.SetAt(jspName, record);
        // The array only lends the record to the sorting; the map stays its owner.
        records.Add(record);
    }
    AddRowsSorted(records);
    SaveInitialState();
}

BOOL CJSPTagAttributesGrid::IsModified() {
    int rows = GetItemCount();
    // A differing row count settles it at once; otherwise each row is looked up by name and its
    // value compared with the loaded one.
    if (rows != static_cast<int>(m_mapRecords.GetCount()))
        return TRUE;
    for (int row = 0; row < rows; ++row) {
        void* found = nullptr;
        if (!m_mapRecords.Lookup(GetItemText(row, m_nNameColumn), found))
            return TRUE;
        if (GetItemText(row, m_nValueColumn) != static_cast<CJSPAttribute*>(found)->m_strValue)
            return TRUE;
    }
    return FALSE;
}

// Stops at the first row with a blank name, reports it and opens that cell for editing.
BOOL CJSPTagAttributesGrid::CheckValid(CHTMLTagPropertyPage* page) {
    for (int row = 0; row < GetItemCount(); ++row) {
        if (!GetItemText(row, m_nNameColumn).IsEmpty())
            continue;
        QXMessageBox(LoadStringOrThrow(IDS_BLANK_ATTRIBUTE_NAME), tp::framework::kNoId, MB_OK, 0);
        CHTMLTagPropertyPage* target = page ? page : m_pPage;
        if (target) {
            // The page is made active first, so that the focus can move to a grid that is showing.
            // With TRUE as its last argument, WM_NEXTDLGCTL takes a window handle.
            if (auto* propertySheet = dynamic_cast<CPropertySheet*>(target->GetParent()))
                propertySheet->SetActivePage(target);
            target->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetSafeHwnd()), TRUE);
        }
        EditCell(row, m_nNameColumn);
        return FALSE;
    }
    return TRUE;
}

void CJSPTagAttributesGrid::SaveToTag() {
    if (!GetSheet())
        return;
    for (int row = 0; row < GetItemCount(); ++row) {
        CString name = GetItemText(row, m_nNameColumn);
        CString value = GetItemText(row, m_nValueColumn);
        void* found = nullptr;
        // Unchanged values are skipped, so their attributes are not rewritten. A value cleared
        // from "x" to empty counts as changed and is written; a name without a record is written
        // whatever its value.
        if (name.IsEmpty() ||
            (m_mapRecords.Lookup(name, found) && static_cast<CJSPAttribute*>(found)->m_strValue == value))
            continue;
        WriteValue(name, value);
    }
}

BOOL CJSPTagAttributesGrid::ColIsEditable(int nColumn) {
    return nColumn == m_nValueColumn;
}

// The value cell's editor follows the row's record: the URL picker, the allowed values or a plain edit.
int CJSPTagAttributesGrid::GetColType(int nColumn) {
    // The row is known only while NewGridCtrlEx runs; at other times the answer is a plain edit.
    if (nColumn != m_nValueColumn || m_nEditorRow < 0 || IsEmptyRow(m_nEditorRow))
        return GRID_COL_EDIT;
    CJSPAttribute* record = RecordOf(m_nEditorRow);
    if (!record)
        return GRID_COL_EDIT;
    // A URL attribute gets the picker even if it also has allowed values.
    if (record->m_nURL)
        return GRID_COL_BROWSE;
    return record->m_strAllowedValues.IsEmpty() ? GRID_COL_EDIT : GRID_COL_COMBO;
}

DWORD CJSPTagAttributesGrid::GetComboboxStyle(int) {
    // A drop-down list permits no typing, so the value has to be one of the entries.
    return CBS_DROPDOWNLIST;
}

void CJSPTagAttributesGrid::GetComboboxStringsArray(int nRow, int, CStringArray& strings) {
    if (CJSPAttribute* record = IsEmptyRow(nRow) ? nullptr : RecordOf(nRow))
        SplitAllowedValues(record->m_strAllowedValues, strings);
}

std::unique_ptr<CWnd> CJSPTagAttributesGrid::NewGridCtrlEx(int nRow, int nColumn) {
    // GetColType receives only a column, so the row must be set before the base class creates the
    // editor, and cleared afterwards.
    m_nEditorRow = nRow;
    std::unique_ptr<CWnd> editor = CSimpleGrid::NewGridCtrlEx(nRow, nColumn);
    // Only a browse editor takes the callback. It keeps a plain pointer to this grid, which must
    // therefore outlive the editor.
    if (auto* browse = dynamic_cast<CGridBrowseEdit*>(editor.get()))
        browse->SetBrowseCallback(&BrowseURL, this);
    m_nEditorRow = -1;
    return editor;
}
