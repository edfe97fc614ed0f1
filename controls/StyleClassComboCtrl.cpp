#include "controls/StyleClassComboCtrl.h"

#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "host/design/CDesignDocument.h"
#include "host/design/DesignModel.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLStyle.h"
#include "platform/text/Ascii.h"
#include "res/resource.h"

#include <filesystem>
#include <string>

IMPLEMENT_DYNAMIC(CStyleClassComboCtrl, CAttributeComboCtrl)

namespace {

const char* const kStyle = "STYLE";
const char* const kClass = "CLASS";

void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

CComPtr<IHTMLStyle> StyleOf(IHTMLElement* element) {
    CComPtr<IHTMLStyle> style;
    ThrowIfFailed(element->get_style(&style));
    if (!style)
        AfxThrowOleException(E_POINTER);
    return style;
}

} // namespace

CStyleClassComboCtrl::CStyleClassComboCtrl() : CAttributeComboCtrl(IDS_BLANK_ENTRY, FALSE) {}

UINT CStyleClassComboCtrl::GetDefaultStringID() {
    return IDS_BLANK_ENTRY;
}

UINT CStyleClassComboCtrl::GetAttributeNameID() {
    switch (m_nMode) {
    case kClassMode:
        return IDS_ATTR_CLASS;
    case kInlineMode:
        return IDS_ATTR_STYLE;
    default:
        return IDS_BLANK_ENTRY;
    }
}

CString CStyleClassComboCtrl::GetControlValue() {
    if (m_nMode == kInlineMode)
        return m_strInlineStyle;
    if (m_nMode != kClassMode)
        return CString();
    // The blank default entry stands for no class: a class name never has blanks around it.
    CString text;
    GetWindowText(text);
    text.Trim();
    return text;
}

CString CStyleClassComboCtrl::GetEntryText(int index) const {
    if (index < 0 || index >= GetCount())
        return CString();
    auto* text = static_cast<CString*>(GetItemDataPtr(index));
    if (!text)
        return CString();
    // A class read from the design model gets its normalised text when it is first shown.
    if (m_writtenRules.erase(text) != 0)
        *text = CString(tp::design::NormalisedStyleClassText(static_cast<const char*>(*text)));
    return *text;
}

// STYLE (bStyle) or CLASS as the element has it: the browser's style text and class name in the design
// view, the attribute as written in the source view.
CString CStyleClassComboCtrl::Read(BOOL bStyle) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return CString();
    if (IHTMLElement* element = sheet->GetHTMLElement()) {
        CComBSTR text;
        if (FAILED(bStyle ? StyleOf(element)->get_cssText(&text) : element->get_className(&text)))
            return CString();
        return CString(text.Get());
    }
    CString value;
    (void)hostaccess::ItemAttribute(sheet->GetIQXHtmlItem(), bStyle ? kStyle : kClass, value);
    return value;
}

void CStyleClassComboCtrl::InitControl() {
    ResetContent();
    m_rules.clear();
    m_writtenRules.clear();
    SetItemDataPtr(AddStringID(IDS_BLANK_ENTRY), &m_strInlineStyle);
    m_strInlineStyle = Read(TRUE);
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    if (IHTMLDocument2* document = sheet->GetHTMLDocument()) {
        AddClasses(StyleClassesOf(document));
        return;
    }
    // The source view has no browser document: the style sheets come from a design document over the
    // tree the element belongs to, else over the current page's tree (the host keeps one per revision of
    // the page), with linked sheets resolved beside the page. Neither parses the page again, and the list is
    // read from the model directly: no rule's declarations are normalised until its entry is shown.
    CComPtr<IQXHtmlTreeExpert> tree = sheet->GetHtmlTreeExpertFromSource();
    if (!tree) {
        CComPtr<IQXTagList> tagList;
        if (FAILED(sheet->GetTreeExpertOfCurrentPage(&tree, &tagList)) || !tree)
            return;
    }
    std::filesystem::path folder =
        std::filesystem::path(static_cast<const char*>(sheet->GetFullPath())).parent_path();
    if (CComPtr<CDesignDocument> document = CDesignDocument::Create(tree.Get(), folder))
        AddClasses(document->Model().styleClassDeclarations(), true);
}

std::vector<tp::design::StyleClass> CStyleClassComboCtrl::StyleClassesOf(IHTMLDocument2* document) {
    tp::design::StyleClassList list;
    CComPtr<IHTMLStyleSheetsCollection> sheets;
    ThrowIfFailed(document->get_styleSheets(&sheets));
    if (!sheets)
        return {};
    LONG sheetCount = 0;
    ThrowIfFailed(sheets->get_length(&sheetCount));
    for (LONG s = 0; s < sheetCount; ++s) {
        VARIANT index;
        VariantInit(&index);
        index.vt = VT_I4;
        index.lVal = s;
        VARIANT item;
        VariantInit(&item);
        ThrowIfFailed(sheets->item(&index, &item));
        CComPtr<IHTMLStyleSheet> styleSheet;
        if (item.vt == VT_DISPATCH && item.pdispVal)
            item.pdispVal->QueryInterface(IHTMLStyleSheet::iid, reinterpret_cast<void**>(&styleSheet));
        VariantClear(&item);
        if (!styleSheet)
            AfxThrowOleException(E_NOINTERFACE);
        CComPtr<IHTMLStyleSheetRulesCollection> rules;
        ThrowIfFailed(styleSheet->get_rules(&rules));
        LONG ruleCount = 0;
        ThrowIfFailed(rules->get_length(&ruleCount));
        for (LONG r = 0; r < ruleCount; ++r) {
            CComPtr<IHTMLStyleSheetRule> rule;
            ThrowIfFailed(rules->item(r, &rule));
            CComBSTR selector;
            ThrowIfFailed(rule->get_selectorText(&selector));
            CString selectorText(selector.Get());
            if (tp::design::StyleClassEntryOf(static_cast<const char*>(selectorText)).empty())
                continue;
            CComPtr<IHTMLStyle> style;
            ThrowIfFailed(rule->get_style(&style));
            CComBSTR cssText;
            ThrowIfFailed(style->get_cssText(&cssText));
            list.Add(static_cast<const char*>(selectorText),
                     static_cast<const char*>(CString(cssText.Get())));
        }
    }
    return std::move(list.Entries());
}

void CStyleClassComboCtrl::AddClasses(const std::vector<tp::design::StyleClass>& classes, bool asWritten) {
    for (const tp::design::StyleClass& entry : classes) {
        CString* text = &m_rules.emplace_back(entry.cssText);
        if (asWritten)
            m_writtenRules.insert(text);
        // The entries are distinct already, so the list need not be searched (the blank entry is no class).
        int at = AddString(entry.name.c_str());
        if (at == CB_ERR || at == CB_ERRSPACE)
            AfxThrowResourceException();
        SetItemDataPtr(at, text);
    }
}

// Both flags are kept, so that an element with STYLE and CLASS loses its CLASS when written as Inline and
// both when written as None; STYLE wins the mode.
void CStyleClassComboCtrl::LoadFromTag(BOOL) {
    m_strOriginalStyle = Read(TRUE);
    m_strOriginalClass = Read(FALSE);
    if (IQXHtmlItem* item = SourceItem()) {
        (void)hostaccess::ItemHasAttribute(item, kStyle, m_bSourceHadStyle);
        (void)hostaccess::ItemHasAttribute(item, kClass, m_bSourceHadClass);
        (void)hostaccess::ItemAttribute(item, kStyle, m_strOriginalStyleSource);
        (void)hostaccess::ItemAttribute(item, kClass, m_strOriginalClassSource);
    }
    m_bHadStyle = !m_strOriginalStyle.IsEmpty();
    m_bHadClass = !m_strOriginalClass.IsEmpty();
    m_nMode = m_bHadStyle ? kInlineMode : (m_bHadClass ? kClassMode : kNoneMode);
    m_strBaseline = m_bHadStyle ? m_strOriginalStyle : m_strOriginalClass;
    if (m_strBaseline.IsEmpty())
        return;
    if (m_nMode == kClassMode)
        CAttributeComboCtrl::SetControlValue(m_strBaseline);
    else
        SelectIndex(0);
}

BOOL CStyleClassComboCtrl::IsModified() {
    CString value = GetControlValue();
    if (value.CompareNoCase(m_strBaseline) == 0)
        return FALSE;
    return !(value.IsEmpty() && m_strBaseline == GetDefaultEntryText());
}

void CStyleClassComboCtrl::SaveToTag() {
    switch (m_nMode) {
    case kInlineMode:
        if (m_bHadClass)
            Remove(FALSE);
        // An empty inline style writes no empty STYLE.
        if (!m_strInlineStyle.IsEmpty())
            Write(TRUE, m_strInlineStyle);
        else if (m_bHadStyle)
            Remove(TRUE);
        break;
    case kClassMode:
        if (m_bHadStyle)
            Remove(TRUE);
        if (CString name = GetControlValue(); !name.IsEmpty())
            Write(FALSE, name);
        else if (m_bHadClass)
            Remove(FALSE);
        break;
    default:
        if (m_bHadStyle)
            Remove(TRUE);
        if (m_bHadClass)
            Remove(FALSE);
        break;
    }
}

void CStyleClassComboCtrl::Write(BOOL bStyle, const char* value) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    if (IHTMLElement* element = sheet->GetHTMLElement()) {
        CComBSTR text(value);
        ThrowIfFailed(bStyle ? StyleOf(element)->put_cssText(text) : element->put_className(text));
        return;
    }
    ThrowIfFailed(hostaccess::ItemSetAttribute(sheet->GetIQXHtmlItem(), bStyle ? kStyle : kClass, value));
}

void CStyleClassComboCtrl::Remove(BOOL bStyle) {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    if (IHTMLElement* element = sheet->GetHTMLElement()) {
        CComBSTR empty("");
        ThrowIfFailed(bStyle ? StyleOf(element)->put_cssText(empty) : element->put_className(empty));
        return;
    }
    ThrowIfFailed(hostaccess::ItemRemoveAttribute(sheet->GetIQXHtmlItem(), bStyle ? kStyle : kClass));
}

// Puts back the STYLE and CLASS the element had when loaded, where the live element no longer has them.
// Only the style editor changes the live element before Apply, but restoring both attributes to what was
// read keeps a CLASS that the element had beside its STYLE. The page tree's item holds the attributes as
// written, so the restored text is the original byte for byte in either view.
void CStyleClassComboCtrl::Revert() {
    IQXHtmlItem* item = SourceItem();
    for (BOOL bStyle : {TRUE, FALSE}) {
        const CString& original = bStyle ? m_strOriginalStyleSource : m_strOriginalClassSource;
        const char* name = bStyle ? kStyle : kClass;
        if (item) {
            CString now;
            BOOL has = FALSE;
            (void)hostaccess::ItemHasAttribute(item, name, has);
            (void)hostaccess::ItemAttribute(item, name, now);
            bool had = bStyle ? m_bSourceHadStyle : m_bSourceHadClass;
            if (has == BOOL(had) && now == original)
                continue;
            ThrowIfFailed(had ? hostaccess::ItemSetAttribute(item, name, original)
                              : hostaccess::ItemRemoveAttribute(item, name));
            continue;
        }
        const CString& read = bStyle ? m_strOriginalStyle : m_strOriginalClass;
        if (Read(bStyle) == read)
            continue;
        if (read.IsEmpty())
            Remove(bStyle);
        else
            Write(bStyle, read);
    }
}

IQXHtmlItem* CStyleClassComboCtrl::SourceItem() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return nullptr;
    return sheet->GetHTMLElement() ? sheet->GetIQXHtmlItemFromTrident() : sheet->GetIQXHtmlItem();
}
