#pragma once

// Character references decoded as a browser decodes them: numeric references
// (with or without ";"), and every named reference of HTML (the longest name
// that matches; the 106 legacy names also without ";"). In an attribute a
// name without ";" followed by a letter, digit or "=" stays as written, as
// browsers keep it.

#include <string>
#include <string_view>

namespace tp::tree {

[[nodiscard]] std::string decodeCharacterReferences(std::string_view text, bool inAttribute);

// Appends the UTF-8 encoding of a code point (U+FFFD for invalid ones).
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace tp::tree
