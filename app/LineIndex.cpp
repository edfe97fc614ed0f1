#include "app/LineIndex.h"

#include <algorithm>
#include <charconv>

namespace tagprops::app {

namespace {
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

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

LineIndex::LineIndex(std::string_view text) : m_text(text) {
    m_lineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            m_lineStarts.push_back(i + 1);
    }
}

std::optional<std::size_t> LineIndex::OffsetOf(TextPosition position) const {
    if (position.line < 1 || position.line > LineCount() || position.column < 1)
        return std::nullopt;
    std::size_t offset = m_lineStarts[position.line - 1];
    std::size_t lineEnd = position.line < LineCount() ? m_lineStarts[position.line] - 1 : m_text.size();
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
    std::size_t begin = m_lineStarts[line - 1];
    std::size_t end = line < LineCount() ? m_lineStarts[line] - 1 : m_text.size();
    if (end > begin && m_text[end - 1] == '\r')
        --end;
    int count = 0;
    for (std::size_t i = begin; i < end; ++i)
        count += IsContinuationByte(m_text[i]) ? 0 : 1;
    return count;
}

TextPosition LineIndex::PositionOf(std::size_t offset) const {
    offset = std::min(offset, m_text.size());
    auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    std::size_t lineIndex = static_cast<std::size_t>(next - m_lineStarts.begin()) - 1;
    int column = 1;
    for (std::size_t i = m_lineStarts[lineIndex]; i < offset; ++i) {
        if (!IsContinuationByte(m_text[i]))
            ++column;
    }
    // An offset inside a UTF-8 sequence belongs to the character that holds it.
    if (offset < m_text.size() && IsContinuationByte(m_text[offset]) && column > 1)
        --column;
    return TextPosition{static_cast<int>(lineIndex) + 1, column};
}

} // namespace tagprops::app
