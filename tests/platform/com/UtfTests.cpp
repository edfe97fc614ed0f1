/*
 * Checks the conversions between UTF-8 and UTF-16, including input that is not well formed. A byte
 * that cannot be decoded becomes one low surrogate in the range DC80 to DCFF, and Utf16ToUtf8
 * turns that unit back into the byte. Tests that start from bytes therefore expect to get them
 * back exactly, while the lone surrogate cases check the way to UTF-8 alone.
 */
#include "platform/com/Utf.h"

#include <gtest/gtest.h>

namespace {

struct WellFormedCase {
    std::string utf8;
    std::u16string utf16;
};

TEST(UtfTest, WellFormedTextConvertsBothWays) {
    // The cases include the edges of the encoding: an embedded NUL, which needs explicit lengths,
    // U+FFFF as the last three-byte character, and U+10FFFF as the last one of all.
    const WellFormedCase cases[] = {
        {"", u""},
        {"plain ASCII <td>", u"plain ASCII <td>"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xE2\x82\xAC 10", u"\u20AC 10"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const WellFormedCase& c : cases) {
        EXPECT_EQ(com::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(com::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

struct InvalidCase {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

TEST(UtfTest, InvalidBytesBecomeEscapesAndComeBackUnchanged) {
    // Each rejected byte is escaped separately as DC00 plus its value, so E9 becomes DCE9. In
    // "\xE2\x82z" the two bytes of the cut-off sequence are escaped and the "z" is kept, so
    // decoding resumes right after the bad bytes.
    const InvalidCase cases[] = {
        {"stray continuation", "a\x80z", u"a\xDC80z"},
        {"latin-1 byte", "caf\xE9", u"caf\xDCE9"},
        {"truncated at end", "x\xE2\x82", u"x\xDCE2\xDC82"},
        {"truncated before ASCII", "\xE2\x82z", u"\xDCE2\xDC82z"},
        {"overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\xDCE0\xDC80\xDCAF"},
        {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
        {"invalid lead", "\xFF\xFE", u"\xDCFF\xDCFE"},
        {"valid after invalid", "\x80\xC3\xA9", u"\xDC80\u00E9"},
    };
    for (const InvalidCase& c : cases) {
        const std::u16string wide = com::Utf8ToUtf16(c.bytes);
        EXPECT_EQ(wide, c.expected) << c.name;
        EXPECT_EQ(com::Utf16ToUtf8(wide), c.bytes) << c.name;
    }
}

TEST(UtfTest, EveryByteStringSurvivesARoundTrip) {
    // Every pair of bytes, and each byte before a well-formed character, covers the
    // boundaries between escaped and decoded input.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // The trailing C3 A9 is a valid character that must not be swallowed: after E2 82, the
            // C3 cannot complete the sequence.
            const std::string bytes{static_cast<char>(a), static_cast<char>(b), '\xC3', '\xA9'};
            ASSERT_EQ(com::Utf16ToUtf8(com::Utf8ToUtf16(bytes)), bytes) << a << ' ' << b;
        }
    }
}

TEST(UtfTest, LoneSurrogatesConvertWithoutLoss) {
    struct Case {
        std::u16string wide;
        std::string bytes;
    };
    // There is no check back to UTF-16, since ED A0 80 decodes to three escapes and not to D800.
    const Case cases[] = {
        {u"\xD800", "\xED\xA0\x80"},                   // lone high surrogate: three-byte form
        {u"a\xDBFFz", "a\xED\xAF\xBFz"},               // high surrogate followed by a non-surrogate
        {u"\xDC00", "\xED\xB0\x80"},                   // lone low surrogate below the escape range
        {u"\xDCFF", "\xFF"},                           // escape range: the byte itself
        {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"}, // reversed pair is two lone surrogates
    };
    for (const Case& c : cases)
        EXPECT_EQ(com::Utf16ToUtf8(c.wide), c.bytes);
}

} // namespace
