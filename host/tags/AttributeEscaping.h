#pragma once

// The escaping of attribute values that the design view stores escaped.
// Characters that a browser would reinterpret or normalise inside an attribute
// value (quotes, "&", "<", ">", line breaks and other control characters) are
// written as "%" and two upper-case hex digits, and so is "%" itself; every
// other code unit, including non-ASCII ones and lone surrogates, stays as it is.
// Unescaping turns every "%XX" back into its code unit and leaves a "%" that is
// not followed by two hex digits alone, so Unescape(Escape(v)) == v for every v,
// and a value without special characters is its own escaped form.

#include <string>
#include <string_view>

namespace tp::tags {

std::u16string EscapeValue(std::u16string_view value);
std::u16string UnescapeValue(std::u16string_view value);

// Whether EscapeValue writes c as "%XX".
bool IsEscapedCharacter(char16_t c);

} // namespace tp::tags
