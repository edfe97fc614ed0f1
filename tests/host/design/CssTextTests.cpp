/*
 * Tests three parsers that work on text or raw bytes: NormaliseCssText for declaration lists,
 * ParseCssRules for whole sheets and ReadImageSize for image headers. Malformed input is part of
 * each group and must give a partial or empty result, not an exception.
 */
#include "host/design/CssText.h"
#include "host/design/ImageSize.h"

#include <gtest/gtest.h>

using namespace tp::design;

struct CssCase {
    const char* input;
    const char* normalised;
};

// googletest finds this by argument-dependent lookup and prints the input text for a case instead
// of the struct's raw bytes.
void PrintTo(const CssCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class CssNormalise : public testing::TestWithParam<CssCase> {};

TEST_P(CssNormalise, AsABrowserWritesIt) {
    EXPECT_EQ(NormaliseCssText(GetParam().input), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, CssNormalise,
    testing::Values(CssCase{"COLOR:red", "color: red"},
                    CssCase{"  color :  red ;  font-size:10px;", "color: red; font-size: 10px"},
                    CssCase{"color: red; color: blue", "color: blue"},
                    CssCase{"margin: 0 /* top */   auto", "margin: 0 auto"},
                    CssCase{"font-family: 'A  B; C', serif", "font-family: 'A  B; C', serif"},
                    CssCase{"background: url(a;b.png)", "background: url(a;b.png)"},
                    CssCase{"color: red ! IMPORTANT", "color: red !important"},
                    CssCase{"nonsense; :x; y:; color: green", "color: green"}, CssCase{"", ""},
                    CssCase{"color: 'unterminated", "color: 'unterminated"}));

TEST(CssRules, GroupsSplitAtRulesSkippedCommentsIgnored) {
    // Two selectors in one group give two rules. The @import and the whole @media block are passed
    // over, inner rule included, which leaves .big, h1 and A:hover.
    const char* sheet = "<!--\n@import url(x.css);\n/* c */ .big, h1 { font-size: 20px }\n"
                        "@media print { .hidden { display: none } }\nA:hover{COLOR:red}\n-->";
    std::vector<CssRule> rules = ParseCssRules(sheet);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].selectorText, ".big");
    EXPECT_EQ(rules[0].cssText, "font-size: 20px");
    EXPECT_EQ(rules[1].selectorText, "h1");
    EXPECT_EQ(rules[2].selectorText, "A:hover");
    EXPECT_EQ(rules[2].cssText, "color: red");
}

TEST(CssRules, BrokenSheetsEndWithoutThrowing) {
    for (const char* sheet :
         {"p { color: red", "}}}{{{", "@media {", "p", "\"unterminated { x }", "a { b: \"}\" } c { d: e }"})
        EXPECT_NO_THROW(ParseCssRules(sheet)) << sheet;
    // The brace inside the string must not close the block, or the rule for c would be misread.
    std::vector<CssRule> rules = ParseCssRules("a { b: \"}\" } c { d: e }");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].selectorText, "c");
}

struct ImageCase {
    const char* name;
    std::string bytes;
    std::optional<ImageSize> size;
};

TEST(ImageHeaders, SizesFromPngGifJpeg) {
    // The explicit lengths keep the zero bytes, at which a plain literal would end. PNG and JPEG
    // store sizes high byte first, GIF low byte first: 20 03 is 0x0320, so 800 wide. JPEG gives
    // the height, 01 E0 or 480, before the width.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x2c\0\0\0\x64", 24);
    std::string gif("GIF89a\x20\x03\x58\x02", 10);
    std::string jpeg("\xFF\xD8\xFF\xE0\0\x04xx\xFF\xC0\0\x11\x08\x01\xE0\x02\x80", 17);
    // The segment claims 0x40 bytes but the data ends after two, so no size can be reached.
    std::string truncatedJpeg("\xFF\xD8\xFF\xE0\0\x40xx", 8);
    const ImageCase cases[] = {
        {"png", png, ImageSize{300, 100}},     {"gif", gif, ImageSize{800, 600}},
        {"jpeg", jpeg, ImageSize{640, 480}},   {"truncated jpeg", truncatedJpeg, std::nullopt},
        {"text", "hello world", std::nullopt}, {"short png", png.substr(0, 12), std::nullopt},
    };
    for (const ImageCase& c : cases)
        EXPECT_EQ(ReadImageSize(c.bytes), c.size) << c.name;
}
