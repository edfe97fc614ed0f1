/*
 * Allocates, measures and frees length-prefixed UTF-16 strings and converts them to and from
 * UTF-8. The allocating functions all end in Allocate, which builds and counts the block, while
 * SysFreeString steps back from the text to the start of that block. A non-null BSTR passed in
 * must therefore have come from here, since the four bytes before it are read as its length.
 */
#include "platform/com/Bstr.h"

#include "platform/com/Utf.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The layout callers rely on: a 32-bit byte count, then the characters, then a
// NUL character that is not counted. The BSTR points at the first character.
constexpr std::size_t kHeader = sizeof(std::uint32_t);

std::atomic<long> g_liveBstrs{0};

BSTR Allocate(UINT bytes) {
    // Leaves room for the header, the NUL and one pad byte, so the sum below cannot wrap even
    // where size_t has 32 bits.
    if (bytes > std::numeric_limits<std::uint32_t>::max() - kHeader - sizeof(OLECHAR) - 1)
        return nullptr;
    // Rounded up so that an odd byte length still ends with a whole NUL character.
    const std::size_t total = kHeader + bytes + sizeof(OLECHAR) + (bytes & 1);
    // The zeros from calloc supply the NUL, and the content when the caller passes no text. For 3
    // bytes the block is 4 + 3 + 2 + 1 = 10 bytes.
    auto* block = static_cast<unsigned char*>(std::calloc(1, total));
    if (!block)
        return nullptr;
    const std::uint32_t count = bytes;
    std::memcpy(block, &count, kHeader);
    ++g_liveBstrs;
    return reinterpret_cast<BSTR>(block + kHeader);
}

unsigned char* BlockOf(BSTR text) {
    return reinterpret_cast<unsigned char*>(text) - kHeader;
}

} // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (!text)
        return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<char16_t>::length(text)));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // Without this check a length of 0x80000000 would double to 0 in a 32-bit UINT, and the copy
    // would overrun a block made for no characters.
    if (length > std::numeric_limits<UINT>::max() / sizeof(OLECHAR))
        return nullptr;
    BSTR result = Allocate(length * sizeof(OLECHAR));
    if (result && text)
        std::memcpy(result, text, length * sizeof(OLECHAR));
    return result;
}

BSTR SysAllocStringByteLen(const char* bytes, UINT length) {
    BSTR result = Allocate(length);
    if (result && bytes)
        std::memcpy(result, bytes, length);
    return result;
}

void SysFreeString(BSTR text) {
    if (!text)
        return;
    --g_liveBstrs;
    std::free(BlockOf(text));
}

UINT SysStringByteLen(BSTR text) {
    if (!text)
        return 0;
    std::uint32_t count = 0;
    std::memcpy(&count, BlockOf(text), kHeader);
    return count;
}

UINT SysStringLen(BSTR text) {
    // The division drops an odd last byte: 3 bytes count as 1 character.
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

BOOL SysReAllocString(BSTR* target, const OLECHAR* text) {
    if (!target)
        return FALSE;
    // Copying before the old string is freed lets text point into *target itself. A null text is
    // no failure; it stores null.
    BSTR copy = SysAllocString(text);
    if (text && !copy)
        return FALSE;
    SysFreeString(*target);
    *target = copy;
    return TRUE;
}

namespace com {

BSTR AllocBstr(std::u16string_view utf16) {
    return SysAllocStringLen(utf16.data(), static_cast<UINT>(utf16.size()));
}

BSTR AllocBstr(std::string_view utf8) {
    return AllocBstr(std::u16string_view(Utf8ToUtf16(utf8)));
}

std::u16string_view BstrView(BSTR text) {
    if (!text)
        return {};
    return {text, SysStringLen(text)};
}

std::string BstrToUtf8(BSTR text) {
    return Utf16ToUtf8(BstrView(text));
}

long LiveBstrCount() {
    return g_liveBstrs.load();
}

} // namespace com

CComBSTR& CComBSTR::Append(std::u16string_view text) {
    // Appending nothing keeps the current pointer. When there is no string yet, even empty text
    // goes on to allocate, turning null into an empty string.
    if (text.empty() && m_str)
        return *this;
    // The joined text is complete before Attach frees the old string, so text may be a view of
    // this very object, as in s += s.
    std::u16string joined(View());
    joined += text;
    Attach(com::AllocBstr(std::u16string_view(joined)));
    return *this;
}

CComBSTR& CComBSTR::Append(std::string_view utf8) {
    return Append(std::u16string_view(com::Utf8ToUtf16(utf8)));
}
