#pragma once
// Converts between byte offsets of a page and the LINE:COL positions a person
// reads in an editor: both count from 1, columns count characters (a UTF-8
// sequence is one column), lines end at a line feed, a CR LF or a lone CR.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagprops::app {

struct TextPosition {
    int line = 1;
    int column = 1;
};

// Parses "LINE:COL" (both positive decimal numbers); nullopt when malformed.
std::optional<TextPosition> ParseTextPosition(std::string_view text);

class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    // The offset of the character at a position, or nullopt when the page has no
    // such line or the line no such column (the line's end counts as a column).
    std::optional<std::size_t> OffsetOf(TextPosition position) const;
    // The position of the character that starts at or holds the offset.
    TextPosition PositionOf(std::size_t offset) const;
    int LineCount() const;
    // The characters of the line (1-based; its line break not counted).
    int ColumnCount(int line) const;

private:
    const std::vector<std::size_t>& LineStarts() const;

    std::string_view m_text;
    mutable std::vector<std::size_t> m_lineStarts;
};

} // namespace tagprops::app
