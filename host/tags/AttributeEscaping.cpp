/*
 * Converts attribute values to and from a percent form, one UTF-16 code unit at a time.
 * IsEscapedCharacter alone decides what EscapeValue rewrites, while UnescapeValue decodes any
 * well-formed triple, with digits of either case.
 */
#include "host/tags/AttributeEscaping.h"

namespace tp::tags {
namespace {

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

bool IsEscapedCharacter(char16_t c) {
    switch (c) {
    case u'%':
    case u'"':
    case u'\'':
    case u'&':
    case u'<':
    case u'>':
        return true;
    default:
        return c < 0x20 || c == 0x7F;
    }
}

std::u16string EscapeValue(std::u16string_view value) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string out;
    out.reserve(value.size());
    for (char16_t c : value) {
        if (!IsEscapedCharacter(c)) {
            out.push_back(c);
            continue;
        }
        // Two digits are enough because the escaped characters all lie at or below 0x7F: a quote,
        // 0x22, becomes "%22".
        out.push_back(u'%');
        out.push_back(kHex[(c >> 4) & 0xF]);
        out.push_back(kHex[c & 0xF]);
    }
    return out;
}

std::u16string UnescapeValue(std::u16string_view value) {
    std::u16string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        char16_t c = value[i];
        if (c == u'%' && i + 2 < value.size()) {
            int high = HexDigitValue(value[i + 1]);
            int low = HexDigitValue(value[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char16_t>(high * 16 + low));
                // Skips the two digits so decoded output is not decoded again: "%2541" yields
                // "%41", not "A".
                i += 2;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace tp::tags
