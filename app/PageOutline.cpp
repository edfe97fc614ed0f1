#include "app/PageOutline.h"

namespace tagprops::app {

namespace {
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string_view> PageElement::Attribute(std::string_view name) const {
    for (const auto& [attributeName, value] : attributes) {
        if (EqualsIgnoringCase(attributeName, name))
            return std::string_view(value);
    }
    return std::nullopt;
}

std::optional<std::size_t> PageOutline::InnermostAt(std::size_t offset) const {
    // Elements come in document order, so a nested element starts after the one
    // that holds it: the last element whose span holds the offset is the innermost.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const PageElement& element = m_elements[i];
        if (element.begin > offset)
            break;
        if (offset < element.end)
            found = i;
    }
    return found;
}

} // namespace tagprops::app
