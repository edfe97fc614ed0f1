/*
 * Shows the element's attributes that no other page edits as rows of name and value, and writes
 * the user's changes back. PreSubclassWindow creates the columns and collects the names claimed by
 * other pages; LoadFromTag then fills the rows and keeps a copy in m_mapLoaded. That copy is the
 * reference for the rest: IsModified and CheckValid compare rows with it, and SaveToTag derives
 * removals and writes from it. Claimed names are compared in upper case, loaded names exactly as
 * spelled.
 */
#include "framework/AttributeGrid.h"

#include "framework/AdvancedPropPage.h"
#include "framework/HTMLTagPropertyPageList.h"
#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/ui/QXMessageBox.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertySheet.h"
#include "res/framework.h"
#include "res/resource.h"

using tp::framework::LoadStringOrThrow;

namespace {

constexpr char kJspScriptPrefix[] = "TESSARINE_JSP_SCRIPT";

CString Upper(const CString& text) {
    CString upper(text);
    upper.MakeUpper();
    return upper;
}

} // namespace

// The grid edits many attributes, so it has no attribute id of its own, and the inherited
// GetAttributeName would throw.
CAttributeGrid::CAttributeGrid(CAdvancedPropPage* pOwnerPage)
    : CSimpleGrid(GRID_BUTTON_ADD | GRID_BUTTON_DELETE, 0u), CAttributeCtrl(tp::framework::kNoId),
      m_pOwnerPage(pOwnerPage) {}

// The map serves as a set with null values, so the result of Lookup counts and not the pointer it
// yields.
bool CAttributeGrid::IsClaimed(const CString& upperName) const {
    void* found = nullptr;
    return m_mapClaimed.Lookup(upperName, found) != FALSE;
}

void CAttributeGrid::PreSubclassWindow() {
    CSimpleGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    // The second column takes the remainder, so an odd width loses no pixel: 301 splits into 150
    // and 151.
    int half = client.Width() / 2;
    m_nNameColumn = InsertColumn(0, LoadStringOrThrow(IDS_ATTRIBUTE_NAME), LVCFMT_LEFT, half);
    m_nValueColumn = InsertColumn(1, LoadStringOrThrow(IDS_ATTR_VALUE), LVCFMT_LEFT, client.Width() - half);

    IHTMLTagPropertySheet* sheet = m_pOwnerPage ? m_pOwnerPage->GetSheet() : nullptr;
    if (!sheet || !sheet->GetPropertyPageList())
        return;
    CHTMLTagPropertyPageList* pages = sheet->GetPropertyPageList();
    for (POSITION pos = pages->GetHeadPosition(); pos;) {
        auto* page = static_cast<CHTMLTagPropertyPage*>(pages->GetNext(pos));
        // Advanced pages are left out, since their grid edits just what the others leave over.
        if (page == m_pOwnerPage || dynamic_cast<CAdvancedPropPage*>(page))
            continue;
        CPtrList* controls = page->GetControls();
        for (POSITION cpos = controls->GetHeadPosition(); cpos;) {
            // The list holds untyped pointers, so they must have been stored as CAttributeCtrl
            // pointers. This is often a second base, and a pointer to the window side of the same
            // object would be misread here.
            auto* control = static_cast<CAttributeCtrl*>(controls->GetNext(cpos));
            CString name;
            try {
                name = control->GetAttributeName();
            } catch (const CResourceException&) {
                // Controls without an attribute (grids of their own) claim none.
                continue;
            }
            if (!name.IsEmpty())
                m_mapClaimed.SetAt(Upper(name), nullptr);
        }
    }
}

void CAttributeGrid::LoadFromTag(BOOL) {
    DeleteAllItems();
    m_mapLoaded.RemoveAll();
    AddEmptyItem(0, TRUE);

    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    IQXHtmlItem* item = sheet->GetIQXHtmlItem();
    if (!item)
        item = sheet->GetIQXHtmlItemFromTrident();
    if (!item)
        return;
    CStringArray names;
    HRESULT hr = hostaccess::ItemAttributeNames(item, names);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        CString upper = Upper(name);
        // The name is compared in upper case, so the prefix matches in any spelling. One is
        // subtracted because sizeof also counts the closing zero.
        if (name.IsEmpty() || IsClaimed(upper) ||
            upper.Left(static_cast<int>(sizeof kJspScriptPrefix) - 1) == kJspScriptPrefix)
            continue;
        CString seen;
        // A name listed twice in the same spelling gets one row, with the value read first.
        if (m_mapLoaded.Lookup(name, seen))
            continue;
        CString value;
        // An attribute that cannot be read (an empty NAME in the design view)
        // is left out and left alone; the other rows still load.
        hr = sheet->GetAttributeValue(name, value);
        if (FAILED(hr) || hr == S_FALSE)
            continue;
        // Only attributes that get a row enter the map. SaveToTag removes just names found in it,
        // so claimed, prefixed or unreadable attributes are never removed from here.
        m_mapLoaded.SetAt(name, value);
        int row = InsertItem(GetItemCount(), name);
        SetItemText(row, m_nValueColumn, value);
    }
    SaveInitialState();
}

BOOL CAttributeGrid::IsModified() {
    int rows = GetItemCount();
    // Equal counts do not prove equality, so the rows are compared next: with a and b loaded,
    // deleting b and adding c still gives two rows, but c is not found in the map.
    if (rows != static_cast<int>(m_mapLoaded.GetCount()))
        return TRUE;
    for (int row = 0; row < rows; ++row) {
        CString loaded;
        if (!m_mapLoaded.Lookup(GetItemText(row, m_nNameColumn), loaded))
            return TRUE;
        if (loaded != GetItemText(row, m_nValueColumn))
            return TRUE;
    }
    return FALSE;
}

// Whether the row holds what was loaded, unchanged: such a row is not checked
// again (an untouched STYLE row must not block every Apply).
bool CAttributeGrid::IsUnchangedRow(int row) {
    CString loaded;
    return m_mapLoaded.Lookup(GetItemText(row, m_nNameColumn), loaded) &&
           loaded == GetItemText(row, m_nValueColumn);
}

// The first row before `row` whose name is the same ignoring case; -1 when none.
int CAttributeGrid::EarlierRowNamed(int row, const CString& upperName) {
    // Looking only at earlier rows makes the later one of a pair the culprit: if rows 0 and 2
    // share a name, row 2 is reported.
    for (int other = 0; other < row; ++other) {
        if (Upper(GetItemText(other, m_nNameColumn)) == upperName)
            return other;
    }
    return -1;
}

BOOL CAttributeGrid::CheckValid(CHTMLTagPropertyPage* page) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    for (int row = 0; row < GetItemCount(); ++row) {
        CString upper = Upper(GetItemText(row, m_nNameColumn));
        CString message;
        // The order of these tests matters. Blank and repeated names are refused even in rows that
        // were loaded that way, while the STYLE and claimed-name rules apply only to rows that
        // were added or edited.
        if (upper.IsEmpty())
            message = LoadStringOrThrow(IDS_BLANK_ATTRIBUTE_NAME);
        else if (EarlierRowNamed(row, upper) >= 0)
            message.Format(LoadStringOrThrow(IDS_FRAMEWORK_ATTRIBUTE_TWICE),
                           static_cast<const char*>(GetItemText(row, m_nNameColumn)));
        else if (IsUnchangedRow(row))
            continue;
        else if (upper == "STYLE" && sheet && sheet->FromPageView())
            message = LoadStringOrThrow(IDS_NO_STYLE_FROM_ADVANCED);
        else if (IsClaimed(upper))
            message.Format(LoadStringOrThrow(IDS_ATTRIBUTE_USED_BY_OTHER_TAB),
                           static_cast<const char*>(upper));
        if (message.IsEmpty())
            continue;
        // The first bad row ends the check. Its page is shown before the message, then the focus
        // goes to the grid, and last the name cell opens for editing.
        CHTMLTagPropertyPage* target = page ? page : GetPage();
        if (target) {
            if (auto* propertySheet = dynamic_cast<CPropertySheet*>(target->GetParent()))
                propertySheet->SetActivePage(target);
        }
        QXMessageBox(message, tp::framework::kNoId, MB_OK, 0);
        if (target)
            target->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetSafeHwnd()), TRUE);
        EditCell(row, m_nNameColumn);
        return FALSE;
    }
    return TRUE;
}

void CAttributeGrid::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    // Holds the names now in the grid in their exact spelling, so that a loaded name the user
    // deleted or respelled is not found in it.
    CMapStringToString present;
    for (int row = 0; row < GetItemCount(); ++row) {
        CString name = GetItemText(row, m_nNameColumn);
        if (!name.IsEmpty())
            present.SetAt(name, GetItemText(row, m_nValueColumn));
    }
    // Removals first: names compare ignoring case in the page, so a rename
    // by letter case only (data-x to DATA-X) must drop the old spelling before
    // the new one is written, not after.
    for (POSITION pos = m_mapLoaded.GetStartPosition(); pos;) {
        CString name;
        CString value;
        m_mapLoaded.GetNextAssoc(pos, name, value);
        CString kept;
        if (!present.Lookup(name, kept))
            sheet->RemoveAttribute(name);
    }
    for (int row = 0; row < GetItemCount(); ++row) {
        CString name = GetItemText(row, m_nNameColumn);
        // Unchanged rows are not written again, so their attributes stay as they stand in the tag.
        // After a rename from data-x to DATA-X the row no longer matches the loaded copy and is
        // written here, although its value is the same.
        if (name.IsEmpty() || IsUnchangedRow(row))
            continue;
        CString value = GetItemText(row, m_nValueColumn);
        // An empty value makes a flag attribute, written without a value.
        sheet->AddAttribute(name, value.IsEmpty() ? nullptr : static_cast<const char*>(value));
    }
}
