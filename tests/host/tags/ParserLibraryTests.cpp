// The parser library: escaping of attribute values, which attributes are
// stored escaped, and page text to stream.

#include "host/tags/AttributeEscaping.h"
#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTagService.h"
#include "host/tags/ParserLibrary.h"
#include "platform/com/Com.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using tp::tags::EscapeValue;
using tp::tags::UnescapeValue;

// Each row is checked in both directions: value to escaped, and escaped back to value.
struct EscapeCase {
    std::u16string value;
    std::u16string escaped;
};

// The percent sign is itself escaped, so %25 becomes %2525 and a value that looks like an escape
// survives the way back. The row with the NUL gives its length of 8, because the string would
// otherwise end after "nul".
const EscapeCase kEscapeCases[] = {
    {u"", u""},
    {u"plain value, 80 x 20; a/b?c=d", u"plain value, 80 x 20; a/b?c=d"},
    {u"100%", u"100%25"},
    {u"%25", u"%2525"},
    {u"say \"hi\" & 'bye'", u"say %22hi%22 %26 %27bye%27"},
    {u"<%= bean.name %>", u"%3C%25= bean.name %25%3E"},
    {u"line1\r\nline2\tend", u"line1%0D%0Aline2%09end"},
    {std::u16string(u"nul\0here", 8), u"nul%00here"},
    {u"\x7F", u"%7F"},
    {u"caf\u00E9 \u4E2D \U0001F600", u"caf\u00E9 \u4E2D \U0001F600"},
    {u"\xDC80\xD800", u"\xDC80\xD800"}, // lone surrogates pass through
};

TEST(AttributeEscaping, EscapesOnlyTheCharactersABrowserWouldChange) {
    for (const auto& row : kEscapeCases) {
        EXPECT_EQ(row.escaped, EscapeValue(row.value));
        EXPECT_EQ(row.value, UnescapeValue(row.escaped));
    }
}

// Text that was never escaped keeps a "%" that does not start an escape.
TEST(AttributeEscaping, UnescapeLeavesIncompleteEscapesAlone) {
    // In %%41 the first percent sign has no two hexadecimal digits after it and stays, then %41
    // becomes A. The last row splits its literals because the digit 1 would otherwise be read as
    // part of the \x00E9 escape.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"100%", u"100%"},
        {u"%4", u"%4"},
        {u"%G1", u"%G1"},
        {u"%%41", u"%A"},
        {u"%3c%3C", u"<<"},
        {u"a%2", u"a%2"},
        {u"%\x00E9"
         u"1",
         u"%\x00E9"
         u"1"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(expected, UnescapeValue(input));
}

// Unescape(Escape(v)) == v for arbitrary UTF-16 code units, and for arbitrary
// bytes taken through the UTF-8 conversion; an escaped value is canonical.
TEST(AttributeEscaping, UnescapeInvertsEscapeOnArbitraryInput) {
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> length(0, 40);
    // Covers the whole range of a code unit, lone surrogates included. Even rounds use the small
    // range instead, where the characters that need escaping are far more frequent.
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::uniform_int_distribution<int> small(0, 0x7F);
    for (int round = 0; round < 3000; ++round) {
        std::u16string value;
        int n = length(random);
        for (int i = 0; i < n; ++i)
            value.push_back(static_cast<char16_t>(round % 2 ? unit(random) : small(random)));
        std::u16string escaped = EscapeValue(value);
        ASSERT_EQ(value, UnescapeValue(escaped));
        // Escaping the unescaped form again must give the same text, so a value does not change
        // from one save to the next.
        ASSERT_EQ(escaped, EscapeValue(UnescapeValue(escaped)));
        // The percent sign is exempt because it starts the escapes themselves.
        for (char16_t c : escaped)
            ASSERT_FALSE(c != u'%' && tp::tags::IsEscapedCharacter(c)) << "left in the escaped form";

        // Random bytes are seldom valid UTF-8, so this also requires the conversion to UTF-16 and
        // back to lose nothing.
        std::string bytes;
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<char>(unit(random) & 0xFF));
        std::u16string wide = com::Utf8ToUtf16(bytes);
        ASSERT_EQ(bytes, com::Utf16ToUtf8(UnescapeValue(EscapeValue(wide))));
    }
}

TEST(AttributeEscaping, BstrFunctionsChangeTheValueInPlace) {
    // The functions take the address of the BSTR because the text changes length, here from 4
    // characters to 8 and back. The test owns whatever the pointer holds at the end and frees it
    // once.
    BSTR value = com::AllocBstr(std::u16string_view(u"a\"b%"));
    ASSERT_EQ(S_OK, EscapeAttributeValue(&value));
    EXPECT_EQ(u"a%22b%25", com::BstrView(value));
    ASSERT_EQ(S_OK, UnescapeAttributeValue(&value));
    EXPECT_EQ(u"a\"b%", com::BstrView(value));
    SysFreeString(value);

    // A null BSTR stands for the empty string and stays null, while a null address is an error.
    BSTR empty = nullptr;
    EXPECT_EQ(S_OK, EscapeAttributeValue(&empty));
    EXPECT_EQ(nullptr, empty);
    EXPECT_EQ(E_POINTER, EscapeAttributeValue(nullptr));
    EXPECT_EQ(E_POINTER, UnescapeAttributeValue(nullptr));
}

TEST(AttributeNeedsEscape, ServerDataAttributesAreStoredEscaped) {
    // The classes have to be registered before CoCreateInstance can find the service.
    tp::tags::RegisterTagClasses();
    CComPtr<IQXTagService> service;
    ASSERT_EQ(S_OK, service.CoCreateInstance(CLSID_QXTagService));
    CComPtr<IQXAttributeList> list;
    ASSERT_EQ(S_OK, service->GetAttributeList(&list));

    const std::pair<const char*, BOOL> cases[] = {
        {"QXPARAMS", TRUE}, {"qxparams", TRUE}, {"QXLINKARGS", TRUE}, {"QXTEXT", FALSE},
        {"HREF", FALSE},    {"WIDTH", FALSE},   {"class", FALSE},     {"QXSERVERSCRIPTABLE", FALSE},
        {"onclick", FALSE}, {"unknown", FALSE}, {"", FALSE},
    };
    for (const auto& [name, expected] : cases) {
        // There is an overload for narrow text and one for BSTR; both must agree on each name,
        // whatever its case.
        EXPECT_EQ(expected, AttributeNeedsEscape(name, list)) << name;
        EXPECT_EQ(expected, AttributeNeedsEscape(CComBSTR(name), list)) << name;
    }
    EXPECT_EQ(FALSE, AttributeNeedsEscape("QXPARAMS", nullptr));
    // The cast picks the narrow overload, since a bare nullptr would fit the BSTR one as well.
    EXPECT_EQ(FALSE, AttributeNeedsEscape(static_cast<const char*>(nullptr), list));
}

TEST(BSTRToStream, StreamHoldsTheUtf8TextFromItsStart) {
    // Mixes valid UTF-8 with two bytes that are not, so the size and the content show that both
    // get through unchanged.
    const std::string page = "<p title=\"caf\xC3\xA9\">\xFF\xFE stray bytes</p>";
    CComBSTR text(std::u16string_view(com::Utf8ToUtf16(page)));
    CComPtr<IStream> stream;
    ASSERT_EQ(S_OK, BSTRToStream(text, &stream));
    STATSTG stat{};
    ASSERT_EQ(S_OK, stream->Stat(&stat, STATFLAG_NONAME));
    EXPECT_EQ(page.size(), stat.cbSize.QuadPart);
    // Eight bytes more than expected are asked for, so extra data at the end of the stream would
    // show up in the comparison.
    std::string read(page.size() + 8, '\0');
    ULONG got = 0;
    // There is no Seek before this, so the stream has to be handed over positioned at its start.
    stream->Read(read.data(), static_cast<ULONG>(read.size()), &got);
    read.resize(got);
    EXPECT_EQ(page, read);

    CComPtr<IStream> empty;
    // A null text gives an empty stream and not an error; a null place for the result is refused.
    ASSERT_EQ(S_OK, BSTRToStream(nullptr, &empty));
    ASSERT_EQ(S_OK, empty->Stat(&stat, STATFLAG_NONAME));
    EXPECT_EQ(0u, stat.cbSize.QuadPart);
    EXPECT_EQ(E_POINTER, BSTRToStream(text, nullptr));
}

} // namespace
