/*
 * Converts attribute values in place, asks an attribute list whether a name is stored escaped, and
 * wraps text in a UTF-8 stream. Both value conversions go through TransformInPlace, which handles
 * null input and string ownership.
 */
#include "host/tags/ParserLibrary.h"

#include "host/tags/AttributeEscaping.h"
#include "host/tags/IQXAttributeList.h"
#include "platform/com/Bstr.h"
#include "platform/com/Stream.h"
#include "platform/com/Utf.h"

namespace {

template <class Transform> HRESULT TransformInPlace(BSTR* pValue, Transform transform) {
    if (!pValue)
        return E_POINTER;
    if (!*pValue)
        return S_OK;
    std::u16string changed = transform(com::BstrView(*pValue));
    // An unchanged value keeps its BSTR, so the caller's pointer stays the same.
    if (changed == com::BstrView(*pValue))
        return S_OK;
    // Allocated before the old string is freed: on failure the caller still owns an intact value.
    BSTR replacement = com::AllocBstr(changed);
    if (!replacement)
        return E_OUTOFMEMORY;
    SysFreeString(*pValue);
    *pValue = replacement;
    return S_OK;
}

} // namespace

HRESULT EscapeAttributeValue(BSTR* pValue) {
    return TransformInPlace(pValue, tp::tags::EscapeValue);
}

HRESULT UnescapeAttributeValue(BSTR* pValue) {
    return TransformInPlace(pValue, tp::tags::UnescapeValue);
}

BOOL AttributeNeedsEscape(BSTR name, IQXAttributeList* pList) {
    if (!pList || com::BstrView(name).empty())
        return FALSE;
    CComPtr<IQXAttribute> entry;
    // An absent name gives S_FALSE, which FAILED would let through, hence the comparison with
    // S_OK.
    if (pList->Find(name, &entry) != S_OK || !entry)
        return FALSE;
    BOOL escaped = FALSE;
    if (FAILED(entry->get_StoredEscaped(&escaped)))
        return FALSE;
    return escaped ? TRUE : FALSE;
}

BOOL AttributeNeedsEscape(const char* name, IQXAttributeList* pList) {
    if (!name)
        return FALSE;
    CComBSTR wide(name);
    return AttributeNeedsEscape(wide.Get(), pList);
}

HRESULT BSTRToStream(BSTR text, IStream** ppStream) {
    if (!ppStream)
        return E_POINTER;
    *ppStream = nullptr;
    // Filled locally so that the caller's pointer stays null on failure.
    CComPtr<IStream> stream;
    HRESULT hr = com::CreateMemoryStreamOf(com::Utf16ToUtf8(com::BstrView(text)), stream);
    if (FAILED(hr))
        return hr;
    *ppStream = stream.Detach();
    return S_OK;
}
