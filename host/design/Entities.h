#pragma once

#include <string>
#include <string_view>

namespace tp::design {

// Decodes character references as a browser does in text; code points are written as UTF-8.
std::string DecodeCharacterReferences(std::string_view text);

// Markup for plain text: & < > written as references, so the text reads back unchanged.
std::string EncodeText(std::string_view text);

// Markup for an attribute value written inside double quotes: as EncodeText, and " as &quot;.
std::string EncodeAttributeValue(std::string_view value);

} // namespace tp::design
