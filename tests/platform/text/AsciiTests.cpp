// ASCII helpers: case folding leaves every byte outside A-Z and a-z as it is
// (a UTF-8 name keeps its bytes), comparisons order bytes unsigned, and the
// HTML blanks are exactly the five of HTML and CSS.

#include "platform/text/Ascii.h"

#include <gtest/gtest.h>

namespace {

using namespace tp::ascii;

TEST(Ascii, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(Lower("TaBle-1_\xC3\x89\xFF"), "table-1_\xC3\x89\xFF");
    EXPECT_EQ(Upper("TaBle-1_\xC3\xA9@[`{"), "TABLE-1_\xC3\xA9@[`{");
}

struct CompareCase {
    const char* a;
    const char* b;
    int order;
};

TEST(Ascii, ComparesIgnoringCaseWithUnsignedBytes) {
    const CompareCase cases[] = {
        {"TABLE", "table", 0}, {"", "", 0},       {"a", "B", -1},        {"b", "A", 1},
        {"tab", "TABLE", -1},  {"TABLE", "t", 1}, {"z", "\xC3\xA9", -1}, {"\xC3\xA9", "\xC3\x89", 1},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(CompareNoCase(c.a, c.b), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsNoCase(std::string_view(c.a), std::string_view(c.b)), c.order == 0)
            << c.a << " / " << c.b;
    }
    EXPECT_TRUE(EqualsNoCase(std::u16string_view(u"Href"), std::u16string_view(u"HREF")));
    EXPECT_TRUE(StartsWithNoCase("CLSID:1234", "clsid:"));
    EXPECT_FALSE(StartsWithNoCase("CLS", "clsid:"));
}

TEST(Ascii, TrimsTheHtmlBlanksOnly) {
    EXPECT_EQ(TrimHtmlSpace(" \t\n\r\f x y \f\r\n\t "), "x y");
    EXPECT_EQ(TrimHtmlSpace("\v x \v"), "\v x \v");
    EXPECT_EQ(Trim(" \tx\n ", IsSpaceOrTab), "x\n");
    EXPECT_EQ(TrimHtmlSpace("   "), "");
}

} // namespace
