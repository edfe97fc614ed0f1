/*
 * Checks the conversion between the LINE:COL positions a user types and byte offsets in a page.
 * ParseTextPosition reads the typed text and yields nothing when it is malformed. A LineIndex
 * built over the text then maps a position to an offset with OffsetOf and back with PositionOf.
 * Lines and columns count from 1 and offsets from 0, and a column is a character, not a byte.
 */
#include "app/LineIndex.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

TEST(LineIndexTest, ParsesPositions) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> position;
    };
    // Both numbers must be present and at least 1, with nothing after them. The last case has a
    // line number too large for a 32-bit int and must be refused, not wrapped.
    for (Case c : {Case{"3:14", std::pair{3, 14}}, Case{"1:1", std::pair{1, 1}}, Case{"0:1", std::nullopt},
                   Case{"1:0", std::nullopt}, Case{"3", std::nullopt}, Case{"3:", std::nullopt},
                   Case{":4", std::nullopt}, Case{"a:b", std::nullopt}, Case{"3:4:5", std::nullopt},
                   Case{"-1:2", std::nullopt}, Case{"99999999999:1", std::nullopt}}) {
        auto position = ParseTextPosition(c.text);
        ASSERT_EQ(position.has_value(), c.position.has_value()) << c.text;
        if (position) {
            EXPECT_EQ(std::pair(position->line, position->column), *c.position) << c.text;
        }
    }
}

// A lone CR ends a line as LF and CR LF do, so --at finds what an editor shows.
TEST(LineIndexTest, LoneCarriageReturnEndsALine) {
    // The offsets are a=0, CR=1, b=2, c=3, CR LF=4 and 5, d=6, LF=7, e=8, CR=9. The final CR opens
    // an empty fifth line at offset 10, the end of the text.
    const std::string text = "a\rbc\r\nd\ne\r";
    LineIndex lines(text);
    EXPECT_EQ(lines.LineCount(), 5);
    struct Case {
        int line;
        int column;
        std::optional<std::size_t> offset;
    };
    // The column just past the last character is valid and gives the offset of the line ending:
    // 2:3 is the CR at 4. The LF of a CR LF has no column of its own, so 2:4 gives nothing.
    for (Case c : {Case{1, 1, 0}, Case{1, 2, 1}, Case{1, 3, std::nullopt}, Case{2, 2, 3}, Case{2, 3, 4},
                   Case{2, 4, std::nullopt}, Case{3, 1, 6}, Case{4, 1, 8}, Case{5, 1, 10}}) {
        EXPECT_EQ(lines.OffsetOf({c.line, c.column}), c.offset) << c.line << ":" << c.column;
        // Offset 10 is the end of the text and holds no byte, so it is not converted back.
        if (c.offset && *c.offset < text.size()) {
            EXPECT_EQ(lines.PositionOf(*c.offset).line, c.line);
            EXPECT_EQ(lines.PositionOf(*c.offset).column, c.column);
        }
    }
}

TEST(LineIndexTest, ConvertsBothWays) {
    // Line 2 holds a two-byte and a three-byte character; line 3 ends without a line feed.
    std::string text = "ab\n\xC3\xA9x\xE2\x82\xACy\r\nlast";
    LineIndex lines(text);
    struct Case {
        int line;
        int column;
        std::optional<std::size_t> offset;
    };
    for (Case c : {Case{1, 1, 0}, Case{1, 3, 2}, Case{1, 4, std::nullopt}, Case{2, 1, 3}, Case{2, 2, 5},
                   Case{2, 3, 6}, Case{2, 4, 9}, Case{3, 1, 12}, Case{3, 5, 16}, Case{3, 6, std::nullopt},
                   Case{4, 1, std::nullopt}}) {
        EXPECT_EQ(lines.OffsetOf({c.line, c.column}), c.offset) << c.line << ":" << c.column;
        if (!c.offset || *c.offset >= text.size())
            continue;
        TextPosition back = lines.PositionOf(*c.offset);
        EXPECT_EQ(std::pair(back.line, back.column), std::pair(c.line, c.column)) << *c.offset;
    }
    // A byte inside a character belongs to that character.
    TextPosition inside = lines.PositionOf(7);
    // Offset 7 is the second byte of the character that starts at 6, which is column 3.
    EXPECT_EQ(std::pair(inside.line, inside.column), std::pair(2, 3));
}

} // namespace
} // namespace tagprops::app
