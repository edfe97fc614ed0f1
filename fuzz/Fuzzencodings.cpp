// A page in any of several encodings reads and saves back byte for byte; text
// typed into it saves in the page's encoding and reads back the same way.
// The first input byte chooses the encoding's declaration; the rest is split
// into the page's bytes and the typed text.

#include "host/doc/PageEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using tp::doc::DecodedPage;
using tp::doc::EncodedPage;
using tp::doc::PageEncoding;

namespace {

const char* const kDeclarations[] = {
    "",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\xFE\xFF",
    "<meta charset=\"ISO-8859-1\">",
    "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">",
    "<%@ page pageEncoding=\"Shift_JIS\" %>",
    "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>",
    "<meta charset=us-ascii>",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t half = input.size() / 2;
    const std::string page = kDeclarations[data[0] % std::size(kDeclarations)] + input.substr(0, half);
    const std::string typed = input.substr(half);

    DecodedPage read = PageEncoding::Decode(page);
    if (!read.result)
        return 0;
    EncodedPage unedited = read.encoding.Encode(read.text);
    if (!unedited.result || unedited.bytes != page)
        std::abort();
    EncodedPage edited = read.encoding.Encode(read.text + typed);
    if (!edited.result)
        return 0;
    // What a save writes opens again and saves again unchanged; except bytes
    // that are no UTF-8 put at the start of a UTF-8 page where they read as a
    // UTF-16 byte-order mark.
    const std::string_view start = std::string_view(edited.bytes).substr(0, 2);
    if (read.encoding.GetKind() != PageEncoding::Kind::Utf16LE &&
        read.encoding.GetKind() != PageEncoding::Kind::Utf16BE &&
        (start == "\xFF\xFE" || start == "\xFE\xFF"))
        return 0;
    DecodedPage again = PageEncoding::Decode(edited.bytes);
    if (!again.result)
        std::abort();
    EncodedPage twice = again.encoding.Encode(again.text);
    if (!twice.result || twice.bytes != edited.bytes)
        std::abort();
    return 0;
}
