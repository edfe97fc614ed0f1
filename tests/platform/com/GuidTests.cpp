/*
 * Checks GUID parsing and printing in three forms: UTF-8 text at run time, literals at compile
 * time and the wide COM functions. Parsing accepts either letter case but only the exact braced
 * layout, and printing gives capitals. Results of one form are compared with another, so all three
 * must agree on the layout of the fields.
 */
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    bool valid;
};

TEST(GuidTest, ParsesOnlyTheBracedForm) {
    // Each bad row breaks one rule: no braces, no closing brace, a dash moved to the end with the
    // length still 38, the non-hex digit G, a blank in place of a dash, a trailing blank, and no
    // text at all.
    const ParseCase cases[] = {
        {"{9999D685-0000-11D6-80CB-00065B012DCF}", true},
        {"{9999d685-0000-11d6-80cb-00065b012dcf}", true},
        {"9999D685-0000-11D6-80CB-00065B012DCF", false},
        {"{9999D685-0000-11D6-80CB-00065B012DCF", false},
        {"{9999D685-0000-11D6-80CB00065B012DCF-}", false},
        {"{9999D685-0000-11D6-80CB-00065B012DCG}", false},
        {"{9999D685 0000-11D6-80CB-00065B012DCF}", false},
        {"{9999D685-0000-11D6-80CB-00065B012DCF} ", false},
        {"", false},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(com::ParseGuid(c.text).has_value(), c.valid) << c.text;
}

TEST(GuidTest, FieldsAndUpperCaseTextRoundTrip) {
    const auto g = com::ParseGuid("{57be7a04-1a3a-11d1-9943-0060b01a5627}");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Data1, 0x57BE7A04u);
    EXPECT_EQ(g->Data2, 0x1A3A);
    EXPECT_EQ(g->Data3, 0x11D1);
    // The last two groups fill Data4 byte by byte in text order: 99 is its first byte and 27 its
    // last.
    EXPECT_EQ(g->Data4[0], 0x99);
    EXPECT_EQ(g->Data4[7], 0x27);
    EXPECT_EQ(com::GuidToString(*g), "{57BE7A04-1A3A-11D1-9943-0060B01A5627}");
    EXPECT_EQ(com::GuidToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
}

TEST(GuidTest, CompileTimeLiteralMatchesRuntimeParse) {
    // constexpr makes the compiler do the parsing, so the literal is compared with a result from
    // run time.
    constexpr GUID literal = com::GuidLiteral("{9652CCEE-4E61-11D2-9105-00C04F7947BD}");
    EXPECT_EQ(literal, *com::ParseGuid("{9652ccee-4e61-11d2-9105-00c04f7947bd}"));
    EXPECT_NE(literal, GUID_NULL);
}

TEST(GuidTest, WideFunctionsReportMalformedTextAndSmallBuffers) {
    CLSID clsid;
    EXPECT_EQ(CLSIDFromString(u"{9999D6A8-0000-11D6-80CB-00065B012DCF}", &clsid), S_OK);
    EXPECT_EQ(com::GuidToString(clsid), "{9999D6A8-0000-11D6-80CB-00065B012DCF}");
    const CLSID before = clsid;
    // The last digit is a character outside ASCII, which must be rejected as it is and not cut
    // down to a byte first.
    EXPECT_EQ(CLSIDFromString(u"{9999D6A8-0000-11D6-80CB-00065B012DC\u00E9}", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString(nullptr, &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsid, before) << "a failed parse must leave the output alone";

    // The text has 38 characters and needs one more for the terminator. A buffer of 38 gives 0,
    // and the 39 returned on success includes the terminator.
    OLECHAR buffer[39];
    EXPECT_EQ(StringFromGUID2(clsid, buffer, 38), 0);
    ASSERT_EQ(StringFromGUID2(clsid, buffer, 39), 39);
    EXPECT_EQ(std::u16string(buffer), u"{9999D6A8-0000-11D6-80CB-00065B012DCF}");
}

} // namespace
