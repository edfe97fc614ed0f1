/*
 * Parses "LINE:COL" texts and maps positions to byte offsets and back over one page text. Both
 * directions rest on a table of the offsets where lines start: a line finds its start by index, an
 * offset finds its line by binary search, and columns are then counted along that line, skipping
 * UTF-8 continuation bytes. The first query fills the table, and the text is held as a view, so it
 * must outlive the index and stay unchanged.
 */
#include "app/LineIndex.h"

#include <algorithm>
#include <charconv>

namespace tagprops::app {

namespace {
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The whole text has to be one number: "12x" stops short of the end, empty or overflowing text
// sets error, and "0" or "-3" parse but fall below 1.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<TextPosition> ParseTextPosition(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto line = ParsePositive(text.substr(0, colon));
    auto column = ParsePositive(text.substr(colon + 1));
    if (!line || !column)
        return std::nullopt;
    return TextPosition{*line, *column};
}

LineIndex::LineIndex(std::string_view text) : m_text(text) {}

// Built on first use: most runs never turn a position into an offset, and a
// large page's index costs a pass over it and eight bytes a line.
const std::vector<std::size_t>& LineIndex::LineStarts() const {
    if (!m_lineStarts.empty())
        return m_lineStarts;
    m_lineStarts.push_back(0);
    const char* s = m_text.data();
    const std::size_t size = m_text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = s[i];
        // A CR before an LF is passed over and the LF records the start, so "a\r\nb\rc" gives 0, 3
        // and 5.
        if (c == '\n' || (c == '\r' && (i + 1 == size || s[i + 1] != '\n')))
            m_lineStarts.push_back(i + 1);
    }
    return m_lineStarts;
}

int LineIndex::LineCount() const {
    return static_cast<int>(LineStarts().size());
}

std::optional<std::size_t> LineIndex::OffsetOf(TextPosition position) const {
    const std::vector<std::size_t>& starts = LineStarts();
    if (position.line < 1 || position.line > LineCount() || position.column < 1)
        return std::nullopt;
    std::size_t offset = starts[position.line - 1];
    std::size_t lineEnd = m_text.size();
    if (position.line < LineCount()) {
        // The line break is the line's last column: one byte, or two for CR LF.
        lineEnd = starts[position.line] - 1;
        if (lineEnd > offset && m_text[lineEnd] == '\n' && m_text[lineEnd - 1] == '\r')
            --lineEnd;
    }
    int column = 1;
    while (column < position.column) {
        if (offset >= lineEnd)
            return std::nullopt;
        ++offset;
        while (offset < lineEnd && IsContinuationByte(m_text[offset]))
            ++offset;
        ++column;
    }
    return offset;
}

int LineIndex::ColumnCount(int line) const {
    if (line < 1 || line > LineCount())
        return 0;
    std::size_t begin = LineStarts()[line - 1];
    std::size_t end = line < LineCount() ? LineStarts()[line] - 1 : m_text.size();
    // Only a CR LF has a CR here: after a lone CR a new line starts, which makes begin equal end.
    if (end > begin && m_text[end - 1] == '\r')
        --end;
    int count = 0;
    for (std::size_t i = begin; i < end; ++i)
        count += IsContinuationByte(m_text[i]) ? 0 : 1;
    return count;
}

TextPosition LineIndex::PositionOf(std::size_t offset) const {
    const std::vector<std::size_t>& starts = LineStarts();
    offset = std::min(offset, m_text.size());
    auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    // The table starts with 0, so upper_bound never returns begin() and the subtraction cannot
    // wrap.
    std::size_t lineIndex = static_cast<std::size_t>(next - starts.begin()) - 1;
    int column = 1;
    for (std::size_t i = starts[lineIndex]; i < offset; ++i) {
        if (!IsContinuationByte(m_text[i]))
            ++column;
    }
    // An offset inside a UTF-8 sequence belongs to the character that holds it.
    if (offset < m_text.size() && IsContinuationByte(m_text[offset]) && column > 1)
        --column;
    return TextPosition{static_cast<int>(lineIndex) + 1, column};
}

} // namespace tagprops::app
