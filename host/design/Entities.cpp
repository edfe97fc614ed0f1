#include "host/design/Entities.h"

#include "host/tree/EntityDecoder.h"

namespace tp::design {

std::string DecodeCharacterReferences(std::string_view text) {
    // The page tree's decoder, so text and attribute values decode by one rule.
    return tree::decodeCharacterReferences(text, false);
}

std::string EncodeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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
        default:
            out += c;
        }
    }
    return out;
}

} // namespace tp::design
