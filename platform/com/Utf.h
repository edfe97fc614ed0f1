#pragma once
// UTF-8 <-> UTF-16 conversion that never fails and loses nothing it can keep.
//
// UTF-8 to UTF-16: well-formed sequences become their code points. Each byte that
// is not part of a well-formed sequence (stray continuation bytes, truncated or
// overlong sequences, encoded surrogates, values above U+10FFFF) becomes the lone
// surrogate U+DC00 + byte, i.e. U+DC80..U+DCFF (the "surrogate escape" scheme).
//
// UTF-16 to UTF-8: code points and surrogate pairs are encoded normally; a lone
// surrogate in U+DC80..U+DCFF becomes the byte it escapes; any other lone surrogate
// is written in the three-byte form of its value (ED A0 80 for U+D800).
//
// Hence any byte string survives UTF-8 -> UTF-16 -> UTF-8 unchanged, and any
// well-formed UTF-16 survives UTF-16 -> UTF-8 -> UTF-16 unchanged.

#include <string>
#include <string_view>

namespace com {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace com
