/*
 * Reads names and texts out of the server page's COM objects without the caller knowing which kind
 * of list or record it holds. ListItems and RecordName query for one interface after another and
 * use the first that works. AppendRecordNames joins the two to fill a name list, and
 * PageParamsText reads the page parameters' text on its own.
 */
#include "server/ServerModelAccess.h"

#include "host/server/IQXServerPage.h"
#include "platform/com/Bstr.h"

namespace tp::server {
namespace {

template <class List> HRESULT ReadItems(List* list, std::vector<CComPtr<IDispatch>>& items) {
    LONG count = 0;
    HRESULT hr = list->get_Count(&count);
    if (FAILED(hr))
        return hr;
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IDispatch> item;
        hr = list->Item(CComVariant(static_cast<int>(i)), &item);
        // Records read before the failure stay in items, so a caller sees a partial list together
        // with the error.
        if (FAILED(hr))
            return hr;
        items.push_back(item);
    }
    return S_OK;
}

// Leaves name untouched on failure, which lets RecordName try the next interface with the same
// variable.
template <class Record> bool ReadName(IDispatch* pRecord, CString& name) {
    CComQIPtr<Record> record(pRecord);
    CComBSTR text;
    if (!record || FAILED(record->get_Name(&text)))
        return false;
    name = CString(com::BstrToUtf8(text));
    return true;
}

} // namespace

HRESULT ListItems(IDispatch* pList, std::vector<CComPtr<IDispatch>>& items) {
    if (!pList)
        return E_POINTER;
    if (CComQIPtr<IQXParameterList> list(pList); list)
        return ReadItems(list.Get(), items);
    if (CComQIPtr<IQXVariableList> list(pList); list)
        return ReadItems(list.Get(), items);
    if (CComQIPtr<IQXComponentList> list(pList); list)
        return ReadItems(list.Get(), items);
    if (CComQIPtr<IQXLinkArgList> list(pList); list)
        return ReadItems(list.Get(), items);
    // Tells an object of an unexpected kind apart from a null list, which gives E_POINTER.
    return E_NOINTERFACE;
}

std::optional<CString> RecordName(IDispatch* pRecord) {
    CString name;
    if (ReadName<IQXParameter>(pRecord, name) || ReadName<IQXVariable>(pRecord, name) ||
        ReadName<IQXComponent>(pRecord, name) || ReadName<IQXLinkArg>(pRecord, name))
        return name;
    return std::nullopt;
}

HRESULT AppendRecordNames(IDispatch* pList, CStringList& names) {
    std::vector<CComPtr<IDispatch>> items;
    HRESULT hr = ListItems(pList, items);
    // Runs even when hr is a failure: if the third of five records cannot be read, the first two
    // names are still appended and the error is returned.
    for (const auto& item : items) {
        if (std::optional<CString> name = RecordName(item.Get()))
            names.AddTail(*name);
    }
    return hr;
}

HRESULT PageParamsText(IDispatch* pPageParams, CString& text) {
    CComQIPtr<IQXPageParams> params(pPageParams);
    if (!params)
        return E_NOINTERFACE;
    CComBSTR stored;
    HRESULT hr = params->GetText(&stored);
    // On failure the caller's text keeps its old value.
    if (SUCCEEDED(hr))
        text = CString(com::BstrToUtf8(stored));
    return hr;
}

} // namespace tp::server
