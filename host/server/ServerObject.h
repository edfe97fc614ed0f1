#pragma once

// The base of the server page model's objects: they are reached as IDispatch,
// but offer no automation beyond their interfaces.

#include "platform/com/Bstr.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Variant.h"

#include <optional>
#include <string>

namespace tp::server {

template <class... Interfaces> using ServerObject = com::DispatchObject<Interfaces...>;

inline HRESULT PutText(BSTR* out, const std::u16string& text) {
    if (!out)
        return E_POINTER;
    *out = com::AllocBstr(std::u16string_view(text));
    return S_OK;
}

inline std::u16string TextOf(BSTR text) {
    return std::u16string(com::BstrView(text));
}

// A list index: VT_I4 (or another integer type) from 0.
inline std::optional<LONG> IndexOf(const VARIANT& index) {
    switch (index.vt) {
    case VT_I4:
        return index.lVal;
    case VT_I2:
        return index.iVal;
    case VT_INT:
        return index.intVal;
    default:
        return std::nullopt;
    }
}

} // namespace tp::server
