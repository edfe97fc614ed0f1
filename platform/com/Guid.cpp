/*
 * Converts GUIDs to and from braced text, narrowing wide input for com::ParseGuid and widening the
 * output of com::GuidToString, so the wide functions hold no format rules of their own.
 */
#include "platform/com/Guid.h"

#include "platform/com/Utf.h"

#include <cstdio>

namespace com {

std::string GuidToString(REFGUID g) {
    // The text takes 38 characters (32 digits, four hyphens, two braces); the last byte is for the
    // terminator.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

} // namespace com

namespace {

// A GUID's text is ASCII; any other character makes it malformed.
std::optional<GUID> ParseWide(LPCOLESTR text) {
    if (!text)
        return std::nullopt;
    std::string narrow;
    for (; *text; ++text) {
        // Gives up once 39 characters are gathered, already one too many for ParseGuid, so long
        // input is not copied whole.
        if (*text > 0x7F || narrow.size() > 38)
            return std::nullopt;
        narrow += static_cast<char>(*text);
    }
    return com::ParseGuid(narrow);
}

} // namespace

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
    if (!clsid)
        return E_INVALIDARG;
    const auto g = ParseWide(text);
    // The output is written only after a successful parse; malformed text leaves it as it was.
    if (!g)
        return CO_E_CLASSSTRING;
    *clsid = *g;
    return S_OK;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid) {
    if (!iid)
        return E_INVALIDARG;
    const auto g = ParseWide(text);
    if (!g)
        return E_INVALIDARG;
    *iid = *g;
    return S_OK;
}

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int cchMax) {
    const std::string text = com::GuidToString(guid);
    if (!buffer || cchMax < static_cast<int>(text.size()) + 1)
        return 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        buffer[i] = static_cast<OLECHAR>(text[i]);
    buffer[text.size()] = 0;
    return static_cast<int>(text.size()) + 1;
}
