/*
 * Wraps the host's COM interfaces in functions that take plain strings and smart pointers. Text
 * goes in through ToBSTR and comes back through ReadText or a local CComBSTR, which frees the
 * host's string. Most functions stand alone and refuse a null object with E_POINTER before calling
 * it. Tag-service calls create the service through TagService each time, while page-wide queries
 * start from CurrentTree. Several functions turn a success code without a result into a failure or
 * S_FALSE, so callers must look at the exact HRESULT.
 */
#include "framework/HostAccess.h"

#include "host/design/CQXParseUtils.h"
#include "host/doc/HostServices.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "host/tags/IQXTagService.h"
#include "host/tags/ParserLibrary.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/mshtml/IHTMLElement.h"

#include <vector>

namespace hostaccess {

namespace {

// Null becomes an empty string, so callers that must tell the two apart have to test for null
// first, as ItemSetAttribute does.
CComBSTR ToBSTR(const char* text) {
    return CComBSTR(text ? text : "");
}

// Reads a text through one of the host's BSTR getters; the output stays as it
// was when the read fails.
template <typename Read> HRESULT ReadText(Read read, CString& value) {
    CComBSTR text;
    HRESULT hr = read(&text);
    if (SUCCEEDED(hr))
        value = CString(text.Get());
    return hr;
}

// Overload for plain getters: it checks the object for null, then binds the member function into
// the form the overload above expects.
template <typename Object> HRESULT ReadText(Object* object, HRESULT (Object::*get)(BSTR*), CString& value) {
    if (!object)
        return E_POINTER;
    return ReadText([&](BSTR* text) { return (object->*get)(text); }, value);
}

// Runs one of the parser library's in-place rewrites of a value.
HRESULT RewriteValue(HRESULT (*rewrite)(BSTR*), CString& value) {
    // The rewrite replaces the string it is given: it owns it for the call.
    BSTR text = CComBSTR(value.View()).Detach();
    HRESULT hr = rewrite(&text);
    CComBSTR rewritten;
    // Takes over whatever string the rewrite left behind, so it is freed even when the call
    // failed. The caller's value changes only on success.
    rewritten.Attach(text);
    if (SUCCEEDED(hr))
        value = CString(rewritten);
    return hr;
}

HRESULT TagService(CComPtr<IQXTagService>& service) {
    // Registration must come before CoCreateInstance, which looks the class up by its CLSID.
    tp::tags::RegisterTagClasses();
    CComPtr<IUnknown> unknown;
    HRESULT hr = CoCreateInstance(CLSID_QXTagService, nullptr, CLSCTX_ALL, IUnknown::iid,
                                  reinterpret_cast<void**>(&unknown));
    if (FAILED(hr))
        return hr;
    // Puts the object into its running state before the service interface is requested.
    hr = OleRun(unknown);
    if (FAILED(hr))
        return hr;
    return unknown.QueryInterface(&service);
}

} // namespace

HRESULT ItemTagName(IQXHtmlItem* item, CString& name) {
    return ReadText(item, &IQXHtmlItem::get_TagName, name);
}

HRESULT ItemTag(IQXHtmlItem* item, CComPtr<IQXTag>& tag) {
    if (!item)
        return E_POINTER;
    return item->GetTag(&tag);
}

HRESULT ItemSetTag(IQXHtmlItem* item, IQXTag* tag) {
    if (!item || !tag)
        return E_POINTER;
    CString oldName;
    // The old name has to be read before SetTag; it decides below whether a rename is needed and
    // in which letter case.
    HRESULT hr = ItemTagName(item, oldName);
    if (FAILED(hr))
        return hr;
    hr = item->SetTag(tag);
    if (FAILED(hr))
        return hr;
    CString newName;
    hr = TagName(tag, newName);
    if (FAILED(hr))
        return hr;
    // Names that differ only in case count as equal, so the element keeps the spelling it has.
    if (newName.CompareNoCase(oldName) == 0)
        return S_OK;
    // The tags are renamed in the letter case the page writes them in.
    CString lower(oldName);
    lower.MakeLower();
    // An old name that equals its own lower-case form was written in lower case. With a new tag
    // "TH", an old "td" gives "th", while "TD" or "Td" leaves "TH" as the definition spells it.
    if (lower == oldName)
        newName.MakeLower();
    return item->put_TagName(ToBSTR(newName));
}

HRESULT ItemAttribute(IQXHtmlItem* item, const char* name, CString& value) {
    if (!item)
        return E_POINTER;
    CComBSTR text;
    HRESULT hr = item->GetAttribute(ToBSTR(name), &text);
    // Only S_OK carries a value. Another success code, such as S_FALSE, means there is no such
    // attribute.
    if (hr == S_OK)
        value = CString(text.Get());
    else if (SUCCEEDED(hr))
        hr = E_FAIL; // absent: a failed read, and the output stays as it was
    return hr;
}

HRESULT ItemSetAttribute(IQXHtmlItem* item, const char* name, const char* value) {
    if (!item)
        return E_POINTER;
    // A null value is a flag attribute, written without a value.
    if (!value)
        return item->SetAttribute(ToBSTR(name), nullptr);
    // An empty string still counts as a value here, unlike null above.
    return item->SetAttribute(ToBSTR(name), ToBSTR(value));
}

HRESULT ItemRemoveAttribute(IQXHtmlItem* item, const char* name) {
    if (!item)
        return E_POINTER;
    HRESULT hr = item->RemoveAttribute(ToBSTR(name));
    // Folds every success code into S_OK, so callers cannot tell from the result whether the host
    // reported something other than plain success.
    return FAILED(hr) ? hr : S_OK;
}

HRESULT ItemHasAttribute(IQXHtmlItem* item, const char* name, BOOL& has) {
    if (!item)
        return E_POINTER;
    return item->HasAttribute(ToBSTR(name), &has);
}

void ForEachItemFrom(IQXHtmlItem* first, const std::function<bool(IQXHtmlItem*)>& visit) {
    if (!first)
        return;
    // A child is taken before the next sibling, which keeps document order.
    std::vector<CComPtr<IQXHtmlItem>> pending{CComPtr<IQXHtmlItem>(first)};
    while (!pending.empty()) {
        // The reference is moved out before pop_back destroys the slot. It keeps the item alive
        // through the visit.
        CComPtr<IQXHtmlItem> item = std::move(pending.back());
        pending.pop_back();
        // The sibling is pushed first so that the child, pushed last, is popped first. For A with
        // child B and sibling C the stack holds C, B after A, and the visits run A, B, C. Both
        // links are read before visit runs, so what it changes around the item does not alter what
        // is already queued.
        CComPtr<IQXHtmlItem> next;
        if (item->GetNextSibling(&next) == S_OK && next)
            pending.push_back(next);
        CComPtr<IQXHtmlItem> child;
        if (item->GetFirstChild(&child) == S_OK && child)
            pending.push_back(child);
        if (!visit(item))
            return;
    }
}

HRESULT ItemAttributeNames(IQXHtmlItem* item, CStringArray& names) {
    if (!item)
        return E_POINTER;
    names.RemoveAll();
    LONG count = 0;
    HRESULT hr = item->get_AttributeCount(&count);
    if (FAILED(hr))
        return hr;
    // A failure part of the way through returns at once and leaves the names read so far in the
    // array.
    for (LONG i = 0; i < count; ++i) {
        CComBSTR name;
        hr = item->GetAttributeName(i, &name);
        if (FAILED(hr))
            return hr;
        names.Add(CString(name.Get()));
    }
    return S_OK;
}

HRESULT TagName(IQXTag* tag, CString& name) {
    return ReadText(tag, &IQXTag::get_Name, name);
}

HRESULT TagGUID(IQXTag* tag, CString& guid) {
    return ReadText(tag, &IQXTag::get_TypeGUID, guid);
}

HRESULT TagServiceGUIDForName(const char* tagName, CString& guid) {
    CComPtr<IQXTagService> service;
    HRESULT hr = TagService(service);
    if (FAILED(hr))
        return hr;
    CComBSTR text;
    hr = service->GetTagGUID(ToBSTR(tagName), &text);
    if (FAILED(hr))
        return hr;
    // No GUID for this name is not a failure: the sheet then has none.
    guid = hr == S_OK ? CString(text.Get()) : CString();
    return S_OK;
}

HRESULT TagServiceTagList(CComPtr<IQXTagList>& list) {
    CComPtr<IQXTagService> service;
    HRESULT hr = TagService(service);
    if (FAILED(hr))
        return hr;
    return service->GetTagList(&list);
}

HRESULT TagServiceAttributeList(CComPtr<IQXAttributeList>& list) {
    CComPtr<IQXTagService> service;
    HRESULT hr = TagService(service);
    if (FAILED(hr))
        return hr;
    return service->GetAttributeList(&list);
}

HRESULT TagListFind(IQXTagList* list, const char* name, CComPtr<IQXTag>& tag) {
    if (!list)
        return E_POINTER;
    HRESULT hr = list->GetTag(ToBSTR(name), &tag);
    // Success without a tag becomes a failure, so a caller that sees success can use the tag
    // without a null test.
    if (SUCCEEDED(hr) && !tag)
        return E_FAIL;
    return hr;
}

HRESULT AttributeListReset(IQXAttributeList* list) {
    return list ? list->Reset() : E_POINTER;
}

HRESULT AttributeListNext(IQXAttributeList* list, CString& name) {
    if (!list)
        return E_POINTER;
    CComPtr<IQXAttribute> entry;
    // The position is kept by the list and not here, so two loops over the same list disturb each
    // other; AttributeListReset starts again from the beginning.
    HRESULT hr = list->Next(&entry);
    // The end of the list and a missing entry both become S_FALSE, and real failures pass through.
    // A loop can therefore run for as long as the result is S_OK.
    if (hr != S_OK || !entry)
        return FAILED(hr) ? hr : S_FALSE;
    CComBSTR text;
    hr = entry->get_Name(&text);
    if (FAILED(hr))
        return hr;
    name = CString(text.Get());
    return S_OK;
}

HRESULT EscapeValue(CString& value) {
    return RewriteValue(EscapeAttributeValue, value);
}

HRESULT UnescapeValue(CString& value) {
    return RewriteValue(UnescapeAttributeValue, value);
}

BOOL NeedsEscape(const char* name, IQXAttributeList* list) {
    return AttributeNeedsEscape(name, list);
}

HRESULT CurrentDocument(CComPtr<IQXHTMLDoc>& doc) {
    CComPtr<IUnknown> unknown;
    HRESULT hr = GetDocOfCurrentPage(&unknown);
    // No current page and a failed lookup look the same to the caller, as does an object that is
    // not an HTML document: each gives E_FAIL.
    if (FAILED(hr) || !unknown)
        return E_FAIL;
    hr = unknown.QueryInterface(&doc);
    return FAILED(hr) || !doc ? E_FAIL : S_OK;
}

HRESULT DocumentSetModified(IQXHTMLDoc* doc) {
    return doc ? doc->SetModified(TRUE) : E_POINTER;
}

HRESULT DocumentText(IQXHTMLDoc* doc, CString& text) {
    if (!doc)
        return E_POINTER;
    return ReadText([&](BSTR* value) { return doc->GetText(value, TRUE); }, text);
}

HRESULT DocumentServerPageObject(IQXHTMLDoc* doc, CComPtr<IDispatch>& object) {
    if (!doc)
        return E_POINTER;
    return doc->GetServerPageObject(&object);
}

HRESULT CurrentTree(CComPtr<IQXHtmlTreeExpert>& tree, CComPtr<IQXTagList>& tagList) {
    return tp::doc::GetTreeExpertOfCurrentPage(&tree, &tagList);
}

HRESULT CurrentPageAttributeValues(const char* tagName, const char* attribute, CStringArray& values) {
    values.RemoveAll();
    CComPtr<IQXHtmlTreeExpert> tree;
    CComPtr<IQXTagList> tagList;
    HRESULT hr = CurrentTree(tree, tagList);
    if (FAILED(hr))
        return hr;
    if (!tree || !tagList)
        return E_FAIL;
    CComPtr<IQXTagCollection> tags;
    // A success code without a collection is also reported as a failure, because the loop below
    // needs the collection.
    if (FAILED(hr = tagList->GetTagsByName(tree, CComBSTR(tagName), &tags)) || !tags)
        return FAILED(hr) ? hr : E_FAIL;
    LONG count = 0;
    tags->get_Count(&count);
    CComBSTR name(attribute);
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IQXHtmlItem> item;
        if (FAILED(tags->Item(i, &item)) || !item)
            continue;
        CComBSTR value;
        // An element that cannot be read or lacks the attribute is skipped and does not end the
        // search. Duplicates are kept: for NAME values "top", none, "top" the result is "top",
        // "top".
        if (FAILED(item->GetAttribute(name, &value)) || !value)
            continue;
        CString text(value.Get());
        if (!text.IsEmpty())
            values.Add(text);
    }
    return S_OK;
}

CString TargetTypeOfCurrentView() {
    CComBSTR type;
    // Failure is reported as an empty string, so callers cannot tell it from an empty type.
    if (FAILED(GetTargetTypeOfCurrentView(&type)))
        return CString();
    return CString(type.Get());
}

HRESULT ItemFromElement(IHTMLElement* element, const char* tagName, CComPtr<IQXHtmlItem>& item) {
    if (!element)
        return E_POINTER;
    return CQXParseUtils::GetIQXHtmlItemFromIHTMLElement(element, tagName, &item);
}

CString ElementName(IHTMLElement* element) {
    if (!element)
        return CString();
    return CDynamicScriptObject::GetElementName(element);
}

} // namespace hostaccess
