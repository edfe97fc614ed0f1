/*
 * Shows a page's directives as grid rows and writes the edits back to the page. Loading makes one
 * record per directive, from the source tree when the sheet has one, else from placeholder OBJECT
 * elements in the document. A row's item data points to its record, while m_records owns it.
 * Editing, deleting and moving only change records and their flags; SaveToTag later removes or
 * updates the existing directives and then inserts the new ones. A record outlives its deleted
 * row, because SaveToTag still needs it to find what to remove.
 */
#include "jsp/JSPDirectivesGrid.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/jsp/JspValueQuoting.h"
#include "host/jsp/PlaceholderNames.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "host/ui/QXDOResources.h"
#include "host/ui/QXMessageBox.h"
#include "host/widgets/URLPickerDlg.h"
#include "jsp/JSPDirective.h"
#include "jsp/JSPPageDirectiveDialog.h"
#include "jsp/JSPTaglibDirectiveDialog.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "res/jsp.h"
#include "res/resource.h"

#include <algorithm>
#include <array>
#include <cctype>

using tp::framework::LoadStringOrThrow;

namespace {

constexpr const char* kPlaceholderClassId = "clsid:9999D678-0000-11D6-80CB-00065B012DCF";
constexpr std::array<const char*, 3> kNames = {"page", "taglib", "include"};

// The attributes a placeholder is read for, by directive name.
constexpr std::array<const char*, 1> kIncludeAttributes = {"file"};
constexpr std::array<const char*, 2> kTaglibAttributes = {"uri", "prefix"};
constexpr std::array<const char*, 12> kPageAttributes = {
    "language",     "extends", "import",    "session",     "buffer",      "autoFlush",
    "isThreadSafe", "info",    "errorPage", "isErrorPage", "contentType", "pageEncoding"};

bool IsDirectiveName(const CString& name) {
    for (const char* known : kNames)
        if (name == known)
            return true;
    return false;
}

// A failed call, a value that is not a string and a null string all read as empty. The present
// flag is what tells them from an attribute that is there with an empty value.
CString ElementAttribute(IHTMLElement* element, const char* name, bool* present = nullptr) {
    CComVariant value;
    if (present)
        *present = false;
    if (FAILED(element->getAttribute(CComBSTR(name), 0, &value)) || value.vt != VT_BSTR || !value.bstrVal)
        return CString();
    if (present)
        *present = true;
    return CString(value.bstrVal);
}

// Reads "name="value" name='value' …" as the Value cell is typed; false when it is not that form.
bool ParseAttributeText(const CString& text, CJSPDirective::Attributes& attributes) {
    // Pairs are appended as they are read, so after a false result attributes may hold the ones
    // before the bad spot; the caller must not use them.
    std::string s(static_cast<const char*>(text));
    size_t i = 0;
    auto blank = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    };
    // One turn reads one pair. For uri="/t" prefix='c' the first turn adds uri with /t and stops
    // after its closing quote, the second adds prefix with c. Skipping blanks before each test
    // lets trailing blanks end the loop, and makes a blank text valid with no pairs.
    for (blank(); i < s.size(); blank()) {
        size_t start = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        std::string name = s.substr(start, i - start);
        blank();
        // Refuses a name without an equals sign as well as an equals sign without a name.
        if (name.empty() || i >= s.size() || s[i] != '=')
            return false;
        ++i;
        blank();
        if (i >= s.size() || (s[i] != '"' && s[i] != '\''))
            return false;
        char quote = s[i++];
        // The value runs to the next quote of the kind that opened it, so the other kind may stand
        // inside. A backslash has no special meaning here.
        size_t end = s.find(quote, i);
        if (end == std::string::npos)
            return false;
        attributes.emplace_back(CString(name.c_str()), CString(s.substr(i, end - i).c_str()));
        i = end + 1;
    }
    return true;
}

// The elements of a tag name in document order.
CComPtr<IHTMLElementCollection> ElementsOf(IHTMLDocument2* document, const char* tagName) {
    CComPtr<IHTMLElementCollection> all;
    CComPtr<IDispatch> tags;
    CComPtr<IHTMLElementCollection> found;
    if (!document || FAILED(document->get_all(&all)) || !all ||
        FAILED(all->tags(CComVariant(tagName), &tags)) || !tags || FAILED(tags.QueryInterface(&found)))
        return nullptr;
    return found;
}

CComPtr<IHTMLElement> ElementAt(IHTMLElementCollection* elements, LONG index) {
    CComPtr<IDispatch> dispatch;
    CComPtr<IHTMLElement> element;
    if (FAILED(elements->item(CComVariant(static_cast<int>(index)), CComVariant(), &dispatch)) || !dispatch ||
        FAILED(dispatch.QueryInterface(&element)))
        return nullptr;
    return element;
}

// Null covers a missing document, a failed lookup and a document without such an element, so
// callers need one test only.
CComPtr<IHTMLElement> FirstElement(IHTMLDocument2* document, const char* tagName) {
    CComPtr<IHTMLElementCollection> elements = ElementsOf(document, tagName);
    LONG count = 0;
    if (!elements || FAILED(elements->get_length(&count)) || count == 0)
        return nullptr;
    return ElementAt(elements, 0);
}

// Whether the directive's text ends with its "%>"; an unclosed one runs to the end of the page.
bool IsClosed(IQXHtmlItem* item) {
    CComBSTR text;
    // Text that cannot be read counts as closed, so CheckValid does not block edits to that
    // directive.
    if (!item || FAILED(item->get_StartTagText(&text)))
        return true;
    CString written(text.Get());
    // Blanks or line ends after the closing mark must not make the directive look unclosed.
    written.TrimRight();
    return written.GetLength() >= 2 && written.Right(2) == "%>";
}

} // namespace

CJSPDirectivesGrid::CJSPDirectivesGrid(CHTMLTagPropertyPage* pPage, int nButtons)
    : CSimpleGrid(nButtons, 0u), CAttributeCtrl(tp::framework::kNoId), m_pPage(pPage) {}

CJSPDirectivesGrid::~CJSPDirectivesGrid() = default;

void CJSPDirectivesGrid::PreSubclassWindow() {
    CSimpleGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    int half = client.Width() / 2;
    m_nTypeColumn = InsertColumn(0, LoadStringOrThrow(IDS_TYPE), LVCFMT_LEFT, half);
    m_nValueColumn = InsertColumn(1, LoadStringOrThrow(IDS_ATTR_VALUE), LVCFMT_LEFT, half);
}

void CJSPDirectivesGrid::RecalcLayout(int nColumn) {
    CSimpleGrid::RecalcLayout(nColumn);
    // Without a value column (a negative index) there is nothing to resize.
    if (m_nValueColumn < 0)
        return;
    CRect client;
    GetClientRect(&client);
    // The value column takes what the type column leaves: with a client width of 300 and a type
    // column of 120 it gets 180.
    SetColumnWidth(m_nValueColumn, client.Width() - GetColumnWidth(m_nTypeColumn));
}

// Attributes without a name or a value are left out, so an empty result means the directive has
// nothing to say; WriteInPlace and SaveToTag rely on that. The text ends in a blank, which
// ParseAttributeText accepts when the cell is read back.
CString CJSPDirectivesGrid::AttributeText(const CJSPDirective& record) {
    CString text;
    for (const auto& [name, value] : record.m_attributes)
        if (!name.IsEmpty() && !value.IsEmpty())
            CJSPDirective::AppendAttribute(text, name, value);
    return text;
}

CString CJSPDirectivesGrid::DirectiveMarkup(const CJSPDirective& record) {
    CString markup = "<%@ " + record.m_strName;
    for (const auto& [name, value] : record.m_attributes)
        if (!name.IsEmpty() && !value.IsEmpty()) {
            // The quote character is chosen from the escaped text, since that is what lands
            // between the quotes.
            std::string quoted = tp::jsp::QuoteJspValue(static_cast<const char*>(value));
            // A value holding a double quote goes in single quotes, as JSP allows.
            const char* q = quoted.find('"') == std::string::npos ? "\"" : "'";
            markup += CString(" ") + name + "=" + q + quoted.c_str() + q;
        }
    return markup + " %>";
}

// Null for a row out of range and for a row whose item data is unset, such as the entry row. The
// pointer is borrowed from m_records and must not be deleted.
CJSPDirective* CJSPDirectivesGrid::RecordOf(int nRow) const {
    if (nRow < 0 || nRow >= GetItemCount())
        return nullptr;
    return reinterpret_cast<CJSPDirective*>(GetItemData(nRow));
}

void CJSPDirectivesGrid::AddRecordRow(std::unique_ptr<CJSPDirective> record) {
    // The baseline is taken before any edit can happen; WriteInPlace compares against it to find
    // the attributes that changed.
    record->m_loaded = record->m_attributes;
    int row = InsertItem(GetItemCount(), record->m_strName);
    SetItemText(row, m_nValueColumn, AttributeText(*record));
    // The row keeps the address of the record itself, which stays the same when ownership moves
    // into m_records and when that vector grows.
    SetItemData(row, reinterpret_cast<DWORD_PTR>(record.get()));
    m_records.push_back(std::move(record));
}

void CJSPDirectivesGrid::LoadFromTag(BOOL) {
    // Rows go before records, so no row is left pointing to a destroyed record.
    DeleteAllItems();
    m_records.clear();
    AddEmptyItem(0, TRUE);
    // Both sources are dropped before one is chosen. At most one is set afterwards, and the
    // writing methods take the source view when m_pTree is set.
    m_pTree.Release();
    m_pDocument.Release();
    if (IHTMLTagPropertySheet* sheet = GetSheet()) {
        m_pTree = sheet->GetHtmlTreeExpertFromSource();
        if (!m_pTree)
            m_pDocument = sheet->GetHTMLDocument();
    }
    if (m_pTree)
        LoadFromSource();
    else if (m_pDocument)
        LoadFromDocument();
    SaveInitialState();
}

void CJSPDirectivesGrid::LoadFromSource() {
    CComPtr<IQXTagCollection> tags;
    if (FAILED(m_pTree->GetDirectiveTags(&tags)) || !tags)
        return;
    LONG count = 0;
    tags->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IQXHtmlItem> item;
        if (FAILED(tags->Item(i, &item)) || !item)
            continue;
        CStringArray names;
        // An item without names has no directive name either, so it gets no row.
        if (FAILED(hostaccess::ItemAttributeNames(item, names)) || names.GetSize() == 0)
            continue;
        auto record = std::make_unique<CJSPDirective>();
        record->m_pSourceTag = item;
        record->m_bUnclosed = !IsClosed(item);
        // The first name is the directive's own and the rest are its attributes: taglib, uri,
        // prefix gives a taglib record with two attributes to read.
        record->m_strName = names[0];
        for (INT_PTR n = 1; n < names.GetSize(); ++n) {
            CString value;
            // The test is for S_OK rather than for failure, so other success codes also count as
            // no value. Empty values are not recorded.
            if (hostaccess::ItemAttribute(item, names[n], value) != S_OK || value.IsEmpty())
                continue;
            // Records hold the plain value without JSP escapes; WriteInPlace and DirectiveMarkup
            // escape it again on the way out.
            record->Set(names[n], CString(tp::jsp::UnquoteJspValue(static_cast<const char*>(value)).c_str()));
        }
        AddRecordRow(std::move(record));
    }
}

void CJSPDirectivesGrid::LoadFromDocument() {
    CComPtr<IHTMLElementCollection> objects = ElementsOf(m_pDocument, "OBJECT");
    LONG count = 0;
    if (!objects || FAILED(objects->get_length(&count)))
        return;
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IHTMLElement> element = ElementAt(objects, i);
        if (!element)
            continue;
        bool hasClass = false, hasTag = false, hasKind = false;
        CString classId = ElementAttribute(element, "CLASSID", &hasClass);
        CString tag = ElementAttribute(element, "QXJSPTAG", &hasTag);
        CString kind = ElementAttribute(element, "QXSERVER", &hasKind);
        // A page can hold ordinary OBJECT elements too. Only one with the placeholder's class id,
        // the directive tag mark and a kind becomes a row.
        if (!hasClass || classId != kPlaceholderClassId || !hasTag || tag != "%@" || !hasKind)
            continue;
        auto record = std::make_unique<CJSPDirective>();
        record->m_pElement = element;
        CComPtr<IQXHtmlItem> item;
        // When the element has no item to look at, the record keeps its default and counts as
        // closed.
        if (SUCCEEDED(hostaccess::ItemFromElement(element, nullptr, item)))
            record->m_bUnclosed = !IsClosed(item);
        // The element holds its attributes under stored names, while the record uses the plain JSP
        // names, so the rest of the grid need not know which view it came from.
        auto read = [&](const auto& names) {
            for (const char* name : names) {
                CString value = ElementAttribute(element, tp::jsp::StoredAttributeName(name).c_str());
                if (!value.IsEmpty())
                    record->Set(name, value);
            }
        };
        if (kind.CompareNoCase("JSP_DIR_PAGE") == 0) {
            record->m_strName = "page";
            read(kPageAttributes);
        } else if (kind.CompareNoCase("JSP_DIR_TAGLIB") == 0) {
            record->m_strName = "taglib";
            read(kTaglibAttributes);
        } else {
            // A kind other than page or taglib is taken as an include.
            record->m_strName = "include";
            read(kIncludeAttributes);
        }
        AddRecordRow(std::move(record));
    }
}

// Stops at the first unclosed directive that was edited or deleted, with a message naming its
// type. An unclosed directive left alone does not hold up the page.
BOOL CJSPDirectivesGrid::CheckValid(CHTMLTagPropertyPage*) {
    for (const auto& record : m_records) {
        if (!record->m_bUnclosed || (!record->m_bModified && !record->m_bDeleted))
            continue;
        CString message;
        message.Format(LoadStringOrThrow(IDS_JSP_DIRECTIVE_UNCLOSED),
                       static_cast<const char*>(record->m_strName));
        QXMessageBox(message, tp::framework::kNoId, MB_OK, 0);
        return FALSE;
    }
    return TRUE;
}

// The row count reveals a deletion. Three loaded directives make four rows with the entry row, and
// 4 - 1 equals 3 records; deleting one leaves 3 - 1 = 2 rows against 3 records, because the record
// stays.
BOOL CJSPDirectivesGrid::IsModified() {
    // The entry row has no record.
    if (GetItemCount() - 1 != static_cast<int>(m_records.size()))
        return TRUE;
    for (const auto& record : m_records)
        if (record->m_bModified || record->m_bDeleted || record->m_bNew || record->m_bMoved)
            return TRUE;
    return FALSE;
}

// A record from the design view has an element, which goes away when its outer HTML is emptied. A
// record from the source view has a tag, removed through the tree. A record with neither is left
// alone.
void CJSPDirectivesGrid::Remove(CJSPDirective& record) {
    if (record.m_pElement)
        record.m_pElement->put_outerHTML(CComBSTR(""));
    else if (record.m_pSourceTag && m_pTree)
        m_pTree->RemoveTag(record.m_pSourceTag);
}

void CJSPDirectivesGrid::WriteInPlace(CJSPDirective& record) {
    if (AttributeText(record).IsEmpty()) {
        Remove(record); // an emptied directive says nothing: it leaves the page
        return;
    }
    // A refused edit (a directive the page ends in before its "%>") stops the
    // write with its reason rather than passing for done.
    auto write = [&](const CString& name, const CString* value) {
        HRESULT hr = S_OK;
        if (record.m_pElement) {
            // The placeholder takes the stored name and the plain value. The source tag, further
            // down, takes the JSP name and the escaped value.
            CComBSTR stored(tp::jsp::StoredAttributeName(static_cast<const char*>(name)).c_str());
            VARIANT_BOOL removed = VARIANT_FALSE;
            hr = value ? record.m_pElement->setAttribute(stored,
                                                         CComVariant(static_cast<const char*>(*value)), 0)
                       : record.m_pElement->removeAttribute(stored, 0, &removed);
        } else if (value) {
            hr = hostaccess::ItemSetAttribute(
                record.m_pSourceTag, name, tp::jsp::QuoteJspValue(static_cast<const char*>(*value)).c_str());
        } else {
            hr = hostaccess::ItemRemoveAttribute(record.m_pSourceTag, name);
        }
        // The exception also leaves SaveToTag, so the records after this one and the new
        // directives are not written.
        if (FAILED(hr))
            AfxThrowOleException(hr);
    };
    // A temporary record around the loaded attributes, only to look them up by name with Has and
    // Get.
    CJSPDirective loaded;
    loaded.m_attributes = record.m_loaded;
    // Writes what is new or changed, then removes what is gone. With language="java" buffer="8kb"
    // loaded and language="java" session="false" now, language is skipped, session is written and
    // buffer is removed.
    for (const auto& [name, value] : record.m_attributes)
        if (!name.IsEmpty() && !value.IsEmpty() && (!loaded.Has(name) || loaded.Get(name) != value))
            write(name, &value);
    // Get reads a missing attribute as empty, so one that was cleared and one that was dropped are
    // both removed.
    for (const auto& [name, value] : record.m_loaded)
        if (record.Get(name).IsEmpty())
            write(name, nullptr);
}

void CJSPDirectivesGrid::InsertNew(const std::vector<CJSPDirective*>& records) {
    if (m_pTree) {
        // Each goes before the same item, so in grid order.
        CComPtr<IQXHtmlItem> before;
        // The result is not tested: without an HTML element before stays null, and the markup goes
        // to the end of the root item instead, again in grid order.
        m_pTree->GetHtmlElement(&before);
        for (CJSPDirective* record : records) {
            CComBSTR markup(static_cast<const char*>(DirectiveMarkup(*record) + "\n"));
            if (before)
                m_pTree->InsertMarkup(before, CComBSTR("beforeBegin"), markup, nullptr);
            else if (CComPtr<IQXHtmlItem> root; SUCCEEDED(m_pTree->GetRootItem(&root)) && root)
                m_pTree->InsertMarkup(root, CComBSTR("beforeEnd"), markup, nullptr);
        }
        return;
    }
    // The design view: before the HTML element as in the source, else first in the body.
    CComPtr<IHTMLElement> anchor = FirstElement(m_pDocument, "HTML");
    // Remembered before anchor may be reused for the body, as it decides both the place and the
    // order of insertion below.
    const bool beforeHtml = anchor != nullptr;
    if (!beforeHtml && (!m_pDocument || FAILED(m_pDocument->get_body(&anchor)) || !anchor))
        return;
    // In the body, records A and B go in as B first and then A in front of it, which leaves A
    // before B.
    for (size_t i = 0; i < records.size(); ++i) {
        // Before the HTML element in grid order; first in the body the last goes in first.
        CJSPDirective* record = beforeHtml ? records[i] : records[records.size() - 1 - i];
        CComBSTR markup(static_cast<const char*>(DirectiveMarkup(*record) + "\n"));
        anchor->insertAdjacentHTML(CComBSTR(beforeHtml ? "beforeBegin" : "afterBegin"), markup);
    }
}

void CJSPDirectivesGrid::SaveToTag() {
    // New records are gathered by row, not from m_records, because that list keeps creation order
    // while rows can be moved. Records without a known type or any filled attribute are left out.
    std::vector<CJSPDirective*> added;
    for (int row = 0; row < GetItemCount(); ++row) {
        CJSPDirective* record = RecordOf(row);
        if (record && record->m_bNew && !record->m_bDeleted && IsDirectiveName(record->m_strName) &&
            !AttributeText(*record).IsEmpty())
            added.push_back(record);
    }
    for (const auto& record : m_records) {
        // A new record has no tag or element in the page to change.
        if (record->m_bNew)
            continue;
        // Deletion is tested first, so a directive that was edited and then deleted is removed
        // without being written.
        if (record->m_bDeleted)
            Remove(*record);
        else if (record->m_bModified)
            WriteInPlace(*record);
    }
    InsertNew(added);
}

BOOL CJSPDirectivesGrid::DeleteItem(int nRow) {
    // Looked up before the row goes, since afterwards nRow may name another row. The record is
    // only flagged, and only once the grid has really deleted the row.
    CJSPDirective* record = RecordOf(nRow);
    if (!CSimpleGrid::DeleteItem(nRow))
        return FALSE;
    if (record)
        record->m_bDeleted = true;
    return TRUE;
}

// Flags both records, which is enough for IsModified to answer TRUE although no attribute changed.
void CJSPDirectivesGrid::SwitchItems(int nRow1, int nRow2) {
    if (CJSPDirective* first = RecordOf(nRow1))
        first->m_bMoved = true;
    if (CJSPDirective* second = RecordOf(nRow2))
        second->m_bMoved = true;
    CSimpleGrid::SwitchItems(nRow1, nRow2);
}

BOOL CJSPDirectivesGrid::ColIsEditable(int) {
    return TRUE;
}

int CJSPDirectivesGrid::GetColType(int nColumn) {
    return nColumn == m_nTypeColumn ? GRID_COL_COMBO : GRID_COL_BROWSE;
}

// The choices come from the table IsDirectiveName checks, so a choice from the list is a valid
// type.
void CJSPDirectivesGrid::GetComboboxStringsArray(int, int, CStringArray& strings) {
    for (const char* name : kNames)
        strings.Add(name);
}

std::unique_ptr<CWnd> CJSPDirectivesGrid::NewGridCtrlEx(int nRow, int nColumn) {
    CJSPDirective* record = RecordOf(nRow);
    // A row that is no longer the entry row but has no record gets one when an editor first opens
    // in it. The flag set here sends it to InsertNew instead of WriteInPlace.
    if (!record && !IsEmptyRow(nRow)) {
        auto created = std::make_unique<CJSPDirective>();
        created->m_bNew = true;
        // The plain pointer is taken before ownership moves into m_records, where created becomes
        // null.
        record = created.get();
        SetItemData(nRow, reinterpret_cast<DWORD_PTR>(record));
        m_records.push_back(std::move(created));
    }
    if (record && nColumn == m_nTypeColumn && !record->m_strName.IsEmpty())
        return nullptr; // a directive keeps its type
    // Attributes need a type first. The value cell of an unnamed record takes the type from the
    // Type cell, and opens no editor while that is not page, taglib or include.
    if (record && nColumn == m_nValueColumn && record->m_strName.IsEmpty()) {
        CString type = GetItemText(nRow, m_nTypeColumn);
        if (!IsDirectiveName(type))
            return nullptr;
        record->m_strName = type;
    }
    m_nEditorRow = nRow;
    return CSimpleGrid::NewGridCtrlEx(nRow, nColumn);
}

void CJSPDirectivesGrid::OnCellChanged(int nRow, int nColumn) {
    CJSPDirective* record = RecordOf(nRow);
    if (!record)
        return;
    if (nColumn == m_nTypeColumn) {
        CString type = GetItemText(nRow, m_nTypeColumn);
        // The type is taken once; later changes of the cell do not rename the record.
        if (record->m_strName.IsEmpty() && IsDirectiveName(type))
            record->m_strName = type;
        return;
    }
    CJSPDirective::Attributes typed;
    // An emptied cell is valid text with no pairs. It clears the attributes, and WriteInPlace then
    // removes the directive from the page.
    if (!ParseAttributeText(GetItemText(nRow, m_nValueColumn), typed)) {
        SetItemText(nRow, m_nValueColumn, AttributeText(*record)); // not name="value" pairs: kept as it was
        return;
    }
    // The same attributes in another order are no edit.
    auto sorted = [](CJSPDirective::Attributes attributes) {
        // Works on a copy, so the order as typed survives for the record. Dropping empty entries
        // first means that adding info="" is no edit.
        std::erase_if(attributes,
                      [](const auto& entry) { return entry.first.IsEmpty() || entry.second.IsEmpty(); });
        std::sort(attributes.begin(), attributes.end(),
                  [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
        return attributes;
    };
    // With uri="/t" prefix="c" stored, typing prefix="c" uri="/t" gives equal lists and returns
    // here, leaving the record and its flag alone.
    if (sorted(typed) == sorted(record->m_attributes))
        return;
    record->m_attributes = typed;
    record->m_bModified = true;
    // Shows the text as the record gives it, without empty attributes or extra blanks.
    SetItemText(nRow, m_nValueColumn, AttributeText(*record));
}

// The Value cell's "...": the directive's dialog, or the URL picker for an include.
// A cancelled one leaves the cell's text as it was.
BOOL CJSPDirectivesGrid::OnBrowseCell(int nRow, int, CString& text) {
    CJSPDirective* record = RecordOf(nRow);
    if (!record)
        return FALSE;
    CString docPath = GetFullPath();
    std::unique_ptr<CJSPDirectiveDialog> dialog;
    if (record->m_strName == "taglib")
        dialog = std::make_unique<CJSPTaglibDirectiveDialog>(*record, docPath);
    else if (record->m_strName == "page")
        dialog = std::make_unique<CJSPPageDirectiveDialog>(*record, docPath);
    if (dialog) {
        if (dialog->DoModal() != IDOK)
            return TRUE; // cancelled: the cell keeps its text
        // BuildDirectiveText appends, so the old cell text must be cleared first.
        text.Empty();
        dialog->BuildDirectiveText(text);
        return TRUE;
    }
    // A record whose type is not chosen yet has nothing to browse for.
    if (record->m_strName != "include")
        return FALSE;
    CQXDOResources resources;
    // A mask of 0 without extra filters selects no row of the picker's table, so its filter text
    // is empty.
    CURLPickerDlg picker(0, nullptr, nullptr, nullptr, nullptr, docPath, GetProject(), nullptr, 0, 0, nullptr,
                         1);
    if (picker.DoModal() != IDOK)
        return TRUE;
    CString url = picker.GetURL();
    // The picker knows nothing of the record, so the change is stored and flagged here. Picking
    // the same file again is no edit.
    if (url != record->Get("file")) {
        record->m_bModified = true;
        record->Set("file", url);
    }
    text.Empty();
    CJSPDirective::AppendAttribute(text, "file", url, false);
    return TRUE;
}
