/*
 * Walks the INPUT elements of a document, narrows them to the radio buttons of one group and
 * brings the flag attribute of each to the requested state. Attribute values arrive as VARIANTs,
 * which the helpers turn into text or a yes-or-no answer. The first write that fails ends the
 * walk, so buttons changed before it keep their new state.
 */
#include "host/design/RadioGroup.h"

#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"

#include <cctype>
#include <string>

namespace {

constexpr char kScriptableAttribute[] = "QXSERVERSCRIPTABLE";

std::string TextOf(const VARIANT& value) {
    if (value.vt != VT_BSTR || !value.bstrVal)
        return {};
    return com::BstrToUtf8(value.bstrVal);
}

// A boolean counts as present only when true. Any other type except null and empty counts, so an
// attribute written with an empty string is present.
bool IsPresent(const VARIANT& value) {
    if (value.vt == VT_NULL || value.vt == VT_EMPTY)
        return false;
    return value.vt != VT_BOOL || value.boolVal != VARIANT_FALSE;
}

bool EqualsNoCase(const std::string& a, const char* b) {
    std::string::size_type i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both strings must end together: "radio" against "radios" stops at i = 5 with one character
    // left over, so they differ.
    return i == a.size() && !b[i];
}

// A failed read yields an empty VARIANT, which TextOf reads as "" and IsPresent as false.
CComVariant Attribute(IHTMLElement* element, const char* name) {
    CComVariant value;
    CComBSTR bstrName(name);
    if (FAILED(element->getAttribute(bstrName, 0, &value)))
        VariantClear(&value);
    return value;
}

} // namespace

// S_FALSE means there was nothing to look for; a group without matching buttons still gives S_OK.
HRESULT SetServerScriptableRadioGroup(IHTMLDocument2* pDocument, const char* pszGroup, int nScriptable) {
    if (!pDocument || !pszGroup || !*pszGroup)
        return S_FALSE;
    CComPtr<IHTMLElementCollection> all;
    HRESULT hr = pDocument->get_all(&all);
    if (FAILED(hr) || !all)
        return FAILED(hr) ? hr : E_POINTER;
    CComPtr<IDispatch> inputsDisp;
    hr = all->tags(CComVariant("INPUT"), &inputsDisp);
    CComQIPtr<IHTMLElementCollection> inputs(inputsDisp.Get());
    if (FAILED(hr) || !inputs)
        return FAILED(hr) ? hr : E_POINTER;
    LONG count = 0;
    inputs->get_length(&count);
    CComBSTR attribute(kScriptableAttribute);
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IDispatch> itemDisp;
        if (FAILED(inputs->item(CComVariant(int(i)), CComVariant(), &itemDisp)) || !itemDisp)
            continue;
        CComQIPtr<IHTMLElement> element(itemDisp.Get());
        if (!element || !EqualsNoCase(TextOf(Attribute(element, "TYPE")), "radio") ||
            TextOf(Attribute(element, "NAME")) != pszGroup)
            continue;
        bool present = IsPresent(Attribute(element, kScriptableAttribute));
        if (present == (nScriptable != 0))
            continue;
        if (nScriptable) {
            hr = element->setAttribute(attribute, CComVariant(true), 0);
        } else {
            VARIANT_BOOL removed = VARIANT_FALSE;
            hr = element->removeAttribute(attribute, 0, &removed);
        }
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}
