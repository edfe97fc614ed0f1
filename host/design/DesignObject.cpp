/*
 * Reads VARIANT arguments as plain UTF-8 text or as an index, leaving the caller's variant
 * unchanged.
 */
#include "host/design/DesignObject.h"

namespace tp::design {

std::string VariantText(const VARIANT& value) {
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return {};
    if (value.vt == VT_BSTR)
        return ToUtf8(value.bstrVal);
    // The conversion goes into a local variant, which frees the converted string on return.
    CComVariant text;
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return {};
    return ToUtf8(text.bstrVal);
}

std::optional<LONG> VariantIndex(const VARIANT& value) {
    switch (value.vt) {
    case VT_I4:
        return value.lVal;
    case VT_I2:
        return value.iVal;
    case VT_INT:
        return value.intVal;
    case VT_UI4:
        return LONG(value.ulVal);
    case VT_UINT:
        return LONG(value.uintVal);
    // The cast drops the fraction, so 2.9 becomes 2.
    case VT_R8:
        return LONG(value.dblVal);
    default:
        return std::nullopt;
    }
}

} // namespace tp::design
