/*
 * Shows a tag's attributes as free name and value rows and writes the edits back. LoadFromTag
 * records each attribute with its initial value in m_mapRecords and fills the rows; SaveToTag
 * compares the rows with those records, writes what is new or different and removes the recorded
 * names that no row holds any more. Marker names are skipped in both directions.
 */
#include "jsp/JSPUnknownTagGrid.h"

#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/jsp/PlaceholderNames.h"
#include "jsp/JSPAttribute.h"
#include "platform/mfc/Exceptions.h"
#include "res/resource.h"

using tp::framework::LoadStringOrThrow;

namespace {

// The placeholder's own markers, never shown as rows nor written from them.
constexpr const char* kMarkers[] = {"QXTEXT", "QXMODE", "CLASSID", "QXJSPTAG", "QXJSPCLOSETAG", "QXSERVER"};

// Case is ignored, so qxmode is caught as well as QXMODE.
bool IsMarker(const CString& name) {
    for (const char* marker : kMarkers)
        if (name.CompareNoCase(marker) == 0)
            return true;
    return false;
}

} // namespace

CJSPUnknownTagGrid::CJSPUnknownTagGrid(CHTMLTagPropertyPage* pPage)
    : CJSPTagAttributesGrid(pPage, GRID_BUTTON_ADD | GRID_BUTTON_DELETE) {}

void CJSPUnknownTagGrid::PreSubclassWindow() {
    // CSimpleGrid is called directly, passing over CJSPTagAttributesGrid, and the two columns are
    // inserted here.
    CSimpleGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    int half = client.Width() / 2;
    m_nNameColumn = InsertColumn(0, LoadStringOrThrow(IDS_ATTRIBUTE_NAME), LVCFMT_LEFT, half);
    // The second column takes what the halving leaves, so an odd width is used in full: 301 gives
    // 150 and 151.
    m_nValueColumn = InsertColumn(1, LoadStringOrThrow(IDS_ATTR_VALUE), LVCFMT_LEFT, client.Width() - half);
}

void CJSPUnknownTagGrid::LoadFromTag(BOOL) {
    DeleteAllItems();
    ClearRecords();
    // The empty row goes in before the tag item is asked for, so it is there even when there is no
    // item.
    AddEmptyItem(0, TRUE);
    IQXHtmlItem* item = TagItem();
    if (!item) {
        SaveInitialState();
        return;
    }
    // The tag item carries the construct's attributes under their JSP names.
    CStringArray names;
    HRESULT hr = hostaccess::ItemAttributeNames(item, names);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    CPtrArray records;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString name(tp::jsp::JspAttributeName(static_cast<const char*>(names[i])).c_str());
        void* known = nullptr;
        // Two names can become equal once converted; the first one found keeps its record and its
        // row.
        if (name.IsEmpty() || IsMarker(name) || m_mapRecords.Lookup(name, known))
            continue;
        auto* record = new CJSPAttribute(name, ReadValue(name), 0, 0, CString());
        m_mapRecords.SetAt(name, record);
        records.Add(record);
    }
    AddRowsSorted(records);
    SaveInitialState();
}

void CJSPUnknownTagGrid::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    CMapStringToPtr present;
    for (int row = 0; row < GetItemCount(); ++row) {
        CString name = GetItemText(row, m_nNameColumn);
        if (name.IsEmpty() || IsMarker(name))
            continue;
        present.SetAt(name, nullptr);
        CString value = GetItemText(row, m_nValueColumn);
        void* found = nullptr;
        // A row equal to its record is not written. With a=1 and b=2 loaded and b renamed to c, a
        // is skipped, c is written as new, and the loop below removes b.
        if (m_mapRecords.Lookup(name, found) && static_cast<CJSPAttribute*>(found)->m_strValue == value)
            continue;
        WriteValue(name, value);
    }
    for (POSITION pos = m_mapRecords.GetStartPosition(); pos;) {
        CString name;
        void* record = nullptr;
        m_mapRecords.GetNextAssoc(pos, name, record);
        void* kept = nullptr;
        // The records are keyed by the converted JSP name, so it goes through StoredName before
        // the sheet gets it.
        if (!present.Lookup(name, kept))
            sheet->RemoveAttribute(StoredName(name));
    }
}

// The name column is editable too, which is what makes renaming a row possible.
BOOL CJSPUnknownTagGrid::ColIsEditable(int) {
    return TRUE;
}

int CJSPUnknownTagGrid::GetColType(int) {
    return GRID_COL_EDIT;
}

std::unique_ptr<CWnd> CJSPUnknownTagGrid::NewGridCtrlEx(int nRow, int nColumn) {
    return CSimpleGrid::NewGridCtrlEx(nRow, nColumn);
}
