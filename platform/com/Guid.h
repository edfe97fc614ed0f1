#pragma once
// GUID, IID and CLSID, with the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
// Parsing accepts either case; formatting is upper case, as the host spells tag GUIDs.

#include "platform/com/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
    friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPGUID = GUID*;
using LPCLSID = CLSID*;

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};
inline constexpr CLSID CLSID_NULL{};

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) {
    return a == b;
}
constexpr bool IsEqualIID(REFIID a, REFIID b) {
    return a == b;
}
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) {
    return a == b;
}

namespace com {

namespace detail {
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at `pos`; false when one of them is not a hex digit.
constexpr bool ReadHex(std::string_view text, std::size_t pos, int digits, unsigned long long& out) {
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = HexDigit(text[pos + i]);
        if (d < 0)
            return false;
        out = (out << 4) | static_cast<unsigned>(d);
    }
    return true;
}
} // namespace detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" exactly (braces required, no blanks).
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-')
        return std::nullopt;
    GUID g;
    unsigned long long v = 0;
    if (!detail::ReadHex(text, 1, 8, v))
        return std::nullopt;
    g.Data1 = static_cast<DWORD>(v);
    if (!detail::ReadHex(text, 10, 4, v))
        return std::nullopt;
    g.Data2 = static_cast<WORD>(v);
    if (!detail::ReadHex(text, 15, 4, v))
        return std::nullopt;
    g.Data3 = static_cast<WORD>(v);
    constexpr std::size_t bytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!detail::ReadHex(text, bytePos[i], 2, v))
            return std::nullopt;
        g.Data4[i] = static_cast<BYTE>(v);
    }
    return g;
}

// A GUID from a literal, checked at compile time when used in a constant expression:
// `inline constexpr IID IID_IFoo = com::GuidLiteral("{...}");`
consteval GUID GuidLiteral(std::string_view text) {
    const auto g = ParseGuid(text);
    if (!g)
        throw "malformed GUID literal"; // not a constant expression: compile error
    return *g;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::string GuidToString(REFGUID guid);

} // namespace com

// The OLE functions over wide text. CLSIDFromString/IIDFromString accept the braced
// form only and return CO_E_CLASSSTRING (E_INVALIDARG for IIDs) on malformed text.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// Writes the braced text and its terminator; returns the characters written
// including the terminator, or 0 when the buffer is too small (39 are needed).
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cchMax);
