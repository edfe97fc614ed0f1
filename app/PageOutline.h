#pragma once
// The elements of a page as the selector engine and --at see them: tag names,
// attributes as written, nesting and byte spans, in document order. Built from
// the page tree; kept separate from it so that selection is plain data.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tagprops::app {

struct PageElement {
    std::string tagName;                                         // as written in the source
    std::vector<std::pair<std::string, std::string>> attributes; // name and value, as written
    int parent = -1;                                             // index of the enclosing element, -1 at top
    std::size_t begin = 0;                                       // first byte of the start tag
    std::size_t end = 0;                                         // one past the last byte of the element
    std::size_t node = 0;                                        // the tree's handle of the element

    // The value of an attribute, its name compared ignoring case; nullopt when absent.
    std::optional<std::string_view> Attribute(std::string_view name) const;
};

class PageOutline {
public:
    void Add(PageElement element) { m_elements.push_back(std::move(element)); }
    const std::vector<PageElement>& Elements() const { return m_elements; }
    const PageElement& operator[](std::size_t index) const { return m_elements[index]; }
    std::size_t Size() const { return m_elements.size(); }

    // The innermost element whose span holds the byte offset, or nullopt.
    std::optional<std::size_t> InnermostAt(std::size_t offset) const;

private:
    std::vector<PageElement> m_elements;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tagprops::app
