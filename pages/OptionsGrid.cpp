/*
 * Loads a SELECT's options into grid rows and writes the rows back as a whole. PreSubclassWindow
 * builds the columns and looks for a live select object, and whether m_pSelect is set then decides
 * the route for both loading and saving. With it, options are read from and created through the
 * browser's objects; without it, they are collected from the page tree and saved as markup text.
 * Saving empties the element first, so the rows are the full new content, in their order.
 */
#include "pages/OptionsGrid.h"

#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/design/Entities.h"
#include "host/tree/IQXHtmlItem.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"
#include "res/resource.h"

#include <string>
#include <utility>

using tp::framework::LoadStringOrThrow;

IMPLEMENT_DYNAMIC(COptionsGrid, CSimpleGrid)

namespace {

// These strings are what the cell holds, what its drop-down offers and what saving compares with,
// so all three must use the same constants.
constexpr char kSelectedCell[] = "1";
constexpr char kUnselectedCell[] = "0";

void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// Covers calls that report success yet hand back no object, which ThrowIfFailed lets through.
template <class T> T* Required(T* pointer) {
    if (!pointer)
        AfxThrowOleException(E_POINTER);
    return pointer;
}

CString FromBstr(BSTR text) {
    return CString(com::BstrToUtf8(text).c_str());
}

// Blanks collapsed to one space and trimmed, as a browser shows an option.
std::string CollapseBlanks(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            // A blank is only remembered, and only once some text is out, so leading blanks
            // vanish; a trailing one is never written because no character follows it. "  a \n b "
            // becomes "a b".
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// A failed call counts as "not that element", so callers skip the item instead of stopping.
bool IsElementNamed(IQXHtmlItem* item, const char* name) {
    LONG kind = QXITEM_DOCUMENT;
    CString tagName;
    return SUCCEEDED(item->get_Kind(&kind)) && kind == QXITEM_ELEMENT &&
           SUCCEEDED(hostaccess::ItemTagName(item, tagName)) && tagName.CompareNoCase(name) == 0;
}

// Appends in document order and goes into OPTGROUP elements, so grouped options land in the same
// flat list. A failed step ends the walk at that level and keeps what was collected.
void CollectOptions(IQXHtmlItem* parent, std::vector<CSelectOption>& options) {
    CComPtr<IQXHtmlItem> child;
    if (FAILED(parent->GetFirstChild(&child)))
        return;
    while (child) {
        if (IsElementNamed(child, "OPTION")) {
            CComBSTR source;
            child->get_InnerSource(&source);
            // References are decoded before blanks are collapsed, so a space written as a
            // reference is collapsed too.
            CString text(
                CollapseBlanks(tp::design::DecodeCharacterReferences(com::BstrToUtf8(source))).c_str());
            CComBSTR value;
            CComBSTR valueName("VALUE");
            // Only S_OK counts as a VALUE being present; another success code, such as S_FALSE,
            // makes the text stand in for it below.
            bool hasValue = child->GetDecodedAttribute(valueName, &value) == S_OK;
            BOOL selected = FALSE;
            CComBSTR selectedName("SELECTED");
            child->HasAttribute(selectedName, &selected);
            options.emplace_back(text, hasValue ? FromBstr(value) : text, selected ? 1 : 0);
        } else if (IsElementNamed(child, "OPTGROUP")) {
            CollectOptions(child, options);
        }
        CComPtr<IQXHtmlItem> next;
        if (FAILED(child->GetNextSibling(&next)))
            break;
        child = next;
    }
}

} // namespace

COptionsGrid::COptionsGrid()
    : CSimpleGrid(GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN, 0u),
      CAttributeCtrl(tp::framework::kNoId) {}

COptionsGrid::~COptionsGrid() = default;

void COptionsGrid::PreSubclassWindow() {
    CSimpleGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    // The cast rounds down and the last column takes the rest, so the three fill the width
    // exactly: 310 pixels give 117, 117 and 76.
    int share = static_cast<int>(kTextValueShare * width);
    m_nTextColumn = InsertColumn(0, LoadStringOrThrow(IDS_TEXT), LVCFMT_LEFT, share);
    m_nValueColumn = InsertColumn(1, LoadStringOrThrow(IDS_ATTR_VALUE), LVCFMT_LEFT, share);
    m_nSelectedColumn = InsertColumn(2, LoadStringOrThrow(IDS_SELECTED), LVCFMT_CENTER, width - 2 * share);

    // With no sheet, no element, or an element that is not a select, m_pSelect stays null and the
    // grid works from the page tree.
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLElement* element = sheet ? sheet->GetHTMLElement() : nullptr;
    if (element)
        element->QueryInterface(IHTMLSelectElement::iid, reinterpret_cast<void**>(&m_pSelect));
}

int COptionsGrid::GetColType(int nColumn) {
    return nColumn == m_nSelectedColumn ? GRID_COL_COMBO : GRID_COL_EDIT;
}

void COptionsGrid::GetComboboxStringsArray(int, int nColumn, CStringArray& strings) {
    strings.RemoveAll();
    if (nColumn != m_nSelectedColumn)
        return;
    strings.Add(kUnselectedCell);
    strings.Add(kSelectedCell);
}

void COptionsGrid::AddRow(const CSelectOption& option) {
    int row = InsertItem(GetItemCount(), option.GetText());
    SetItemText(row, m_nValueColumn, option.GetValue());
    SetItemText(row, m_nSelectedColumn, option.GetSelected() ? kSelectedCell : kUnselectedCell);
}

void COptionsGrid::LoadFromTag(BOOL) {
    // The exchange clears the flag while reading it, so a single reload is skipped and the next
    // one reads the options again.
    if (std::exchange(m_bWrittenAsMarkup, false)) {
        SaveInitialState();
        return;
    }
    if (DeleteAllItems())
        m_options.clear();
    AddEmptyItem(0, TRUE);
    if (m_pSelect) {
        LoadFromSelectElement();
    } else if (IHTMLTagPropertySheet* sheet = GetSheet(); sheet && sheet->GetIQXHtmlItem()) {
        for (const CSelectOption& option : OptionsOfItem(sheet->GetIQXHtmlItem())) {
            m_options.push_back(std::make_unique<CSelectOption>(option));
            AddRow(option);
        }
    }
    SaveInitialState();
}

// A failing call throws, so LoadFromTag does not reach SaveInitialState after a partial load.
void COptionsGrid::LoadFromSelectElement() {
    LONG length = 0;
    ThrowIfFailed(m_pSelect->get_length(&length));
    for (LONG i = 0; i < length; ++i) {
        CComPtr<IDispatch> item;
        ThrowIfFailed(m_pSelect->item(CComVariant(int(i)), CComVariant(int(i)), &item));
        // Entries that do not offer the option interface are passed over, so there can be fewer
        // rows than the reported length.
        CComQIPtr<IHTMLOptionElement> option(item.Get());
        if (!option)
            continue;
        CComBSTR text;
        CComBSTR value;
        VARIANT_BOOL selected = VARIANT_FALSE;
        ThrowIfFailed(option->get_text(&text));
        ThrowIfFailed(option->get_value(&value));
        ThrowIfFailed(option->get_selected(&selected));
        m_options.push_back(std::make_unique<CSelectOption>(FromBstr(text), FromBstr(value),
                                                            selected != VARIANT_FALSE, option.Get()));
        AddRow(*m_options.back());
    }
}

std::vector<CSelectOption> COptionsGrid::OptionsOfItem(IQXHtmlItem* select) {
    std::vector<CSelectOption> options;
    if (select)
        CollectOptions(select, options);
    return options;
}

BOOL COptionsGrid::IsModified() {
    return CSimpleGrid::IsModified();
}

// Stops at the first bad row and tests the value before the text, so a row lacking both reports
// the missing value. The message id is written only on failure, and the pointer may be null.
BOOL COptionsGrid::IsValueValid(UINT* pMsgId) {
    for (int row = 0; row < GetItemCount(); ++row) {
        UINT message = tp::framework::kNoId;
        if (GetItemText(row, m_nValueColumn).IsEmpty())
            message = IDS_OPTION_NEEDS_VALUE;
        else if (GetItemText(row, m_nTextColumn).IsEmpty())
            message = IDS_OPTION_NEEDS_TEXT;
        if (message == tp::framework::kNoId)
            continue;
        if (pMsgId)
            *pMsgId = message;
        return FALSE;
    }
    return TRUE;
}

CString COptionsGrid::OptionMarkup(const CString& text, const CString& value, bool selected) {
    // Escaped, a value cannot end its attribute and a text cannot end the
    // option or the SELECT; the page reads both back as typed.
    std::string escapedValue = tp::design::EncodeAttributeValue(static_cast<const char*>(value));
    std::string escapedText = tp::design::EncodeText(static_cast<const char*>(text));
    CString markup;
    // Both format strings receive the value first and the text second; a changed or translated
    // string must keep that order.
    markup.Format(LoadStringOrThrow(selected ? IDS_OPTION_SELECTED_FORMAT : IDS_OPTION_FORMAT),
                  escapedValue.c_str(), escapedText.c_str());
    return markup;
}

// Fetched from the document's window at the first option created and then kept. The returned
// pointer is borrowed from m_pFactory, so callers must not release it.
IHTMLOptionElementFactory* COptionsGrid::OptionFactory() {
    if (m_pFactory)
        return m_pFactory;
    IHTMLDocument2* document = Required(GetSheet()->GetHTMLDocument());
    CComPtr<IHTMLWindow2> window;
    ThrowIfFailed(document->get_parentWindow(&window));
    ThrowIfFailed(Required(window.Get())->get_Option(&m_pFactory));
    return Required(m_pFactory.Get());
}

void COptionsGrid::SaveToSelectElement() {
    for (int row = 0; row < GetItemCount(); ++row) {
        CSelectOption option(GetItemText(row, m_nTextColumn), GetItemText(row, m_nValueColumn),
                             GetItemText(row, m_nSelectedColumn) == kSelectedCell);
        CComPtr<IHTMLOptionElement> created;
        ThrowIfFailed(OptionFactory()->create(CComVariant(static_cast<const char*>(option.GetText())),
                                              CComVariant(static_cast<const char*>(option.GetValue())),
                                              CComVariant(option.GetSelected() != 0), CComVariant(false),
                                              &created));
        CComQIPtr<IHTMLElement> element(Required(created.Get()));
        // The row number is the insert position, which works because the select was emptied before
        // and rows are added from 0 upwards.
        ThrowIfFailed(m_pSelect->add(Required(element.Get()), CComVariant(row)));
    }
}

void COptionsGrid::SaveToTag() {
    IHTMLTagPropertySheet* sheet = Required(GetSheet());
    if (m_pSelect) {
        LONG length = 0;
        ThrowIfFailed(m_pSelect->get_length(&length));
        // Removes from the end because each removal shifts the later options down: with three
        // options the indexes are 2, 1, 0, while counting up would soon pass the shrunken end.
        for (LONG i = length - 1; i >= 0; --i)
            ThrowIfFailed(m_pSelect->remove(i));
    }
    // Needed on the markup route too: the rows are appended below, and would otherwise follow the
    // old content.
    sheet->SetInnerText("");
    if (m_pSelect) {
        SaveToSelectElement();
        return;
    }
    m_bWrittenAsMarkup = true;
    for (int row = 0; row < GetItemCount(); ++row) {
        bool selected = GetItemText(row, m_nSelectedColumn) == kSelectedCell;
        sheet->AppendToInnerText(
            OptionMarkup(GetItemText(row, m_nTextColumn), GetItemText(row, m_nValueColumn), selected));
    }
}
