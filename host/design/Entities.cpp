/*
 * Converts between plain text and markup: decoding is left to the page tree's decoder, and both
 * encoders share one loop that differs only in how it writes a double quote.
 */
#include "host/design/Entities.h"

#include "host/tree/EntityDecoder.h"

namespace tp::design {

std::string DecodeCharacterReferences(std::string_view text) {
    // The page tree's decoder, so text and attribute values decode by one rule.
    return tree::decodeCharacterReferences(text, false);
}

namespace {

std::string Encode(std::string_view text, bool inAttribute) {
    std::string out;
    out.reserve(text.size());
    // Each input byte is looked at once, so an ampersand just written is not escaped again. Bytes
    // of multi-byte UTF-8 characters pass through unchanged.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += inAttribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string EncodeText(std::string_view text) {
    return Encode(text, false);
}

std::string EncodeAttributeValue(std::string_view value) {
    return Encode(value, true);
}

} // namespace tp::design
