/*
 * Manages the lifetime of VARIANT values and converts them between types. VariantInit,
 * VariantClear and VariantCopy hold the ownership rules: a variant owns its string and one
 * reference on its object. VariantChangeType has Convert build the result in a local variant, and
 * replaces the destination only when that succeeded. Convert sends text targets to ToBstr, takes
 * numbers through a double, and replaces an object by its default value before converting again.
 * The CComVariant members at the end follow the same ownership rules.
 */
#include "platform/com/Variant.h"

#include "platform/com/Utf.h"
#include "platform/text/Ascii.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The gate for clearing, copying and converting. The whole vt is compared, so a type combined with
// array or by-reference flags is unknown too, and its contents are never freed or copied by
// guesswork.
bool IsKnownType(VARTYPE vt) {
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

// The types NumberOf can read. Keep the two lists in step: a type listed only here would silently
// convert as 0.
bool IsNumeric(VARTYPE vt) {
    switch (vt) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BOOL:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return true;
    default:
        return false;
    }
}

double NumberOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_I2:
        return v.iVal;
    case VT_I4:
        return v.lVal;
    case VT_R4:
        return v.fltVal;
    case VT_R8:
        return v.dblVal;
    case VT_BOOL:
        // Automation's true is -1, so a boolean converted to an integer gives -1 and not 1.
        return v.boolVal ? -1 : 0;
    case VT_UI4:
        return v.ulVal;
    case VT_INT:
        return v.intVal;
    case VT_UINT:
        return v.uintVal;
    case VT_ERROR:
        return v.scode;
    default:
        return 0;
    }
}

using tp::ascii::EqualsNoCase;

// Text as a number, as automation reads it: blanks around it allowed, "True"/"False" too.
HRESULT ParseNumber(BSTR text, double& value) {
    const std::string utf8 = com::BstrToUtf8(text);
    const std::string_view s = tp::ascii::Trim(utf8, tp::ascii::IsSpaceOrTab);
    if (EqualsNoCase(s, "true")) {
        value = -1;
        return S_OK;
    }
    if (EqualsNoCase(s, "false")) {
        value = 0;
        return S_OK;
    }
    if (s.empty())
        return DISP_E_TYPEMISMATCH;
    // strtod needs terminated text, which a trimmed view does not promise.
    const std::string copy(s);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // The whole text must be consumed, so "12abc" is a type mismatch and not 12.
    if (end != copy.c_str() + copy.size() || std::isnan(value))
        return DISP_E_TYPEMISMATCH;
    // ERANGE is also possible for results too small to represent; only the infinite case counts as
    // overflow.
    if (errno == ERANGE && std::isinf(value))
        return DISP_E_OVERFLOW;
    return S_OK;
}

std::string NumberText(const VARIANT& v, USHORT flags) {
    char text[64];
    switch (v.vt) {
    case VT_BOOL:
        if (flags & VARIANT_ALPHABOOL)
            return v.boolVal ? "True" : "False";
        return v.boolVal ? "-1" : "0";
    case VT_R4:
        // Seven digits for a float and fifteen for a double hide binary rounding noise: 0.1 prints
        // as "0.1", where seventeen digits would give 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v.fltVal));
        return text;
    case VT_R8:
        std::snprintf(text, sizeof text, "%.15g", v.dblVal);
        return text;
    case VT_UI4:
    case VT_UINT:
        return std::to_string(v.ulVal);
    default:
        // The integer types that get here have at most 32 bits, so the trip through double is
        // exact.
        return std::to_string(static_cast<long long>(NumberOf(v)));
    }
}

// The value of an object's default member, as script engines and the browser give it.
HRESULT DefaultValue(IDispatch* object, VARIANT& value) {
    if (!object)
        return DISP_E_TYPEMISMATCH;
    DISPPARAMS none;
    // Must come before Invoke, because VariantClear on the failure path reads the type and would
    // act on whatever was in memory.
    VariantInit(&value);
    const HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                      &none, &value, nullptr, nullptr);
    if (FAILED(hr)) {
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
    }
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
        // An object whose value is again an object has no text.
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
    }
    // On success the caller owns the value and must clear it; on failure there is nothing to
    // clear.
    return S_OK;
}

// Declared early because ToBstr and Convert call each other. The variant passed as out must be
// freshly initialized, since some paths succeed without writing to it.
HRESULT Convert(VARIANT& out, const VARIANT& src, USHORT flags, VARTYPE vt, int depth);

HRESULT ToBstr(VARIANT& out, const VARIANT& src, USHORT flags, int depth) {
    std::string text;
    switch (src.vt) {
    // An empty variant becomes a zero-length string, not a mismatch.
    case VT_EMPTY:
        break;
    case VT_BSTR:
        out.vt = VT_BSTR;
        out.bstrVal = com::AllocBstr(com::BstrView(src.bstrVal));
        return out.bstrVal ? S_OK : E_OUTOFMEMORY;
    case VT_DISPATCH:
    case VT_UNKNOWN: {
        // An object without IDispatch leaves this pointer null, which DefaultValue reports as a
        // type mismatch.
        CComQIPtr<IDispatch> object(src.vt == VT_DISPATCH ? static_cast<IUnknown*>(src.pdispVal)
                                                          : src.punkVal);
        VARIANT value;
        const HRESULT hr = DefaultValue(object, value);
        if (FAILED(hr))
            return hr;
        const HRESULT converted = Convert(out, value, flags, VT_BSTR, depth + 1);
        VariantClear(&value);
        return converted;
    }
    default:
        if (!IsNumeric(src.vt))
            return DISP_E_TYPEMISMATCH;
        text = NumberText(src, flags);
    }
    out.vt = VT_BSTR;
    out.bstrVal = com::AllocBstr(std::string_view(text));
    return out.bstrVal ? S_OK : E_OUTOFMEMORY;
}

// Gives the source as a double. Empty counts as 0, while empty text is a mismatch, because
// ParseNumber refuses it.
HRESULT SourceNumber(const VARIANT& src, double& value) {
    if (src.vt == VT_EMPTY) {
        value = 0;
        return S_OK;
    }
    if (src.vt == VT_BSTR)
        return ParseNumber(src.bstrVal, value);
    if (!IsNumeric(src.vt))
        return DISP_E_TYPEMISMATCH;
    value = NumberOf(src);
    return S_OK;
}

HRESULT Convert(VARIANT& out, const VARIANT& src, USHORT flags, VARTYPE vt, int depth) {
    if (depth > 4)
        return DISP_E_TYPEMISMATCH;
    if (!IsKnownType(src.vt) || !IsKnownType(vt))
        return DISP_E_BADVARTYPE;
    // Nothing to write, as out is already empty. This holds for every known source type, VT_NULL
    // included.
    if (vt == VT_EMPTY)
        return S_OK;
    // Has to precede the tests below: null to null succeeds here, and a null object pointer is
    // copied as it is, whereas converting it to another type fails.
    if (vt == src.vt)
        return VariantCopy(&out, &src);
    if (src.vt == VT_NULL || vt == VT_NULL)
        return DISP_E_TYPEMISMATCH;
    if (vt == VT_BSTR)
        return ToBstr(out, src, flags, depth);
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        if (src.vt != VT_DISPATCH && src.vt != VT_UNKNOWN)
            return DISP_E_TYPEMISMATCH;
        IUnknown* object = src.vt == VT_DISPATCH ? static_cast<IUnknown*>(src.pdispVal) : src.punkVal;
        if (!object)
            return DISP_E_TYPEMISMATCH;
        void* result = nullptr;
        // QueryInterface hands back a pointer with its own reference, and out takes that over
        // without another AddRef.
        if (FAILED(object->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &result)))
            return DISP_E_TYPEMISMATCH;
        out.vt = vt;
        if (vt == VT_DISPATCH)
            out.pdispVal = static_cast<IDispatch*>(result);
        else
            out.punkVal = static_cast<IUnknown*>(result);
        return S_OK;
    }
    double value = 0;
    if (src.vt == VT_DISPATCH || src.vt == VT_UNKNOWN) {
        CComQIPtr<IDispatch> object(src.vt == VT_DISPATCH ? static_cast<IUnknown*>(src.pdispVal)
                                                          : src.punkVal);
        VARIANT inner;
        HRESULT hr = DefaultValue(object, inner);
        if (FAILED(hr))
            return hr;
        // Converts the default value in the object's place: an object whose default member is "12"
        // gives 12 as VT_I4. The inner value can be cleared afterwards because out holds its own
        // copy.
        hr = Convert(out, inner, flags, vt, depth + 1);
        VariantClear(&inner);
        return hr;
    }
    if (const HRESULT hr = SourceNumber(src, value); FAILED(hr))
        return hr;
    if (vt == VT_BOOL) {
        out.vt = VT_BOOL;
        // Tested before any rounding, so 0.25 is true although it would round to 0.
        out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (vt == VT_R8 || vt == VT_R4) {
        out.vt = vt;
        if (vt == VT_R8)
            out.dblVal = value;
        else
            out.fltVal = static_cast<FLOAT>(value);
        return S_OK;
    }
    // Integers round half to even, as automation does.
    const double rounded = std::nearbyint(value);
    // The range is checked on the rounded value: for VT_I2, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows. NaN fails both comparisons and is reported as overflow
    // too.
    auto fits = [&](double lo, double hi) { return rounded >= lo && rounded <= hi; };
    switch (vt) {
    case VT_I2:
        if (!fits(std::numeric_limits<SHORT>::min(), std::numeric_limits<SHORT>::max()))
            return DISP_E_OVERFLOW;
        out.iVal = static_cast<SHORT>(rounded);
        break;
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
        if (!fits(std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()))
            return DISP_E_OVERFLOW;
        out.lVal = static_cast<LONG>(rounded);
        break;
    case VT_UI4:
    case VT_UINT:
        if (!fits(0, std::numeric_limits<ULONG>::max()))
            return DISP_E_OVERFLOW;
        out.ulVal = static_cast<ULONG>(rounded);
        break;
    default:
        return DISP_E_TYPEMISMATCH;
    }
    // Set last, so an overflow leaves out empty.
    out.vt = vt;
    return S_OK;
}

} // namespace

// Releases nothing. Use it on raw storage or after ownership has moved elsewhere; a string or
// object still held would leak.
void VariantInit(VARIANT* v) {
    if (!v)
        return;
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->dblVal = 0;
}

HRESULT VariantClear(VARIANT* v) {
    if (!v)
        return E_INVALIDARG;
    // An unknown type is refused and left untouched, because how to release its contents is not
    // known here.
    if (!IsKnownType(v->vt))
        return DISP_E_BADVARTYPE;
    switch (v->vt) {
    case VT_BSTR:
        SysFreeString(v->bstrVal);
        break;
    case VT_DISPATCH:
        if (v->pdispVal)
            v->pdispVal->Release();
        break;
    case VT_UNKNOWN:
        if (v->punkVal)
            v->punkVal->Release();
        break;
    default:
        break;
    }
    // Leaves the variant empty, so clearing it a second time frees nothing twice.
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src)
        return E_INVALIDARG;
    if (dest == src)
        return S_OK;
    if (!IsKnownType(src->vt))
        return DISP_E_BADVARTYPE;
    // Copy first: src may be owned by what dest holds.
    VARIANT copy = *src;
    switch (src->vt) {
    case VT_BSTR:
        if (src->bstrVal) {
            // Copies by stored length, so embedded null characters survive. A null string stays
            // null.
            copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
            if (!copy.bstrVal)
                return E_OUTOFMEMORY;
        }
        break;
    case VT_DISPATCH:
        if (src->pdispVal)
            src->pdispVal->AddRef();
        break;
    case VT_UNKNOWN:
        if (src->punkVal)
            src->punkVal->AddRef();
        break;
    default:
        break;
    }
    const HRESULT hr = VariantClear(dest);
    // The destination could not be cleared, so the string or reference just acquired is given back
    // and dest keeps its contents.
    if (FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, USHORT flags, VARTYPE vt) {
    if (!dest || !src)
        return E_INVALIDARG;
    // Kept apart from dest because Convert still reads src while writing, and both may be the same
    // variant.
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = Convert(result, *src, flags, vt, 0);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // Only now is dest given up: it may be src, and it stays as it was on failure.
    const HRESULT cleared = VariantClear(dest);
    if (FAILED(cleared)) {
        VariantClear(&result);
        return cleared;
    }
    *dest = result;
    return S_OK;
}

// Null text becomes an empty string, since a string_view must not be built from a null pointer.
CComVariant::CComVariant(const char* text) : CComVariant(std::string_view(text ? text : "")) {}

CComVariant::CComVariant(std::string_view text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = com::AllocBstr(text);
}

CComVariant::CComVariant(const OLECHAR* text) {
    VariantInit(this);
    vt = VT_BSTR;
    // Null text gives an allocated empty string, in line with the narrow constructor.
    bstrVal = text ? SysAllocString(text) : com::AllocBstr(std::u16string_view());
}

CComVariant::CComVariant(const CComBSTR& text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = com::AllocBstr(text.View());
}

CComVariant::CComVariant(IDispatch* p) {
    VariantInit(this);
    // The type is VT_DISPATCH even when p is null, so a null object stays distinct from an empty
    // variant.
    vt = VT_DISPATCH;
    pdispVal = p;
    if (p)
        p->AddRef();
}

CComVariant::CComVariant(IUnknown* p) {
    VariantInit(this);
    vt = VT_UNKNOWN;
    punkVal = p;
    if (p)
        p->AddRef();
}

HRESULT CComVariant::Attach(VARIANT* src) {
    if (!src)
        return E_INVALIDARG;
    if (src == this)
        return S_OK;
    const HRESULT hr = VariantClear(this);
    if (FAILED(hr))
        return hr;
    // Moves the contents without copying the string or adding a reference; src is then emptied so
    // that only one variant releases them.
    static_cast<tagVARIANT&>(*this) = *src;
    VariantInit(src);
    return S_OK;
}

// Hands the contents to dest and leaves this variant empty. What dest held is overwritten, not
// cleared, so pass one that owns nothing.
HRESULT CComVariant::Detach(VARIANT* dest) {
    if (!dest)
        return E_POINTER;
    if (dest == this)
        return S_OK;
    *dest = static_cast<tagVARIANT&>(*this);
    VariantInit(this);
    return S_OK;
}

// Compares without converting: VT_I4 1 and VT_R8 1.0 differ because their types do. Objects are
// equal only when the pointers are the same.
bool operator==(const CComVariant& a, const CComVariant& b) {
    if (a.vt != b.vt)
        return false;
    switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR:
        return com::BstrView(a.bstrVal) == com::BstrView(b.bstrVal);
    case VT_DISPATCH:
        return a.pdispVal == b.pdispVal;
    case VT_UNKNOWN:
        return a.punkVal == b.punkVal;
    case VT_BOOL:
        // Compares truth, not bits, so a boolean stored as 1 equals one stored as -1.
        return (a.boolVal != 0) == (b.boolVal != 0);
    case VT_R4:
        return a.fltVal == b.fltVal;
    case VT_R8:
        return a.dblVal == b.dblVal;
    case VT_I2:
        return a.iVal == b.iVal;
    default:
        // The remaining types are 32 bits wide, so comparing them as lVal compares all their bits,
        // unsigned ones included.
        return a.lVal == b.lVal;
    }
}
