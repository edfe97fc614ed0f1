#pragma once
// The elements of a page as the selector engine and --at see them: tag names,
// attributes as written, nesting and byte spans, in document order. Built from
// the page tree and kept apart from it so that selection is plain data. Names
// and values are views into the page text (or into literals, in tests): the
// outline is valid while the text it was built from is unchanged.

#include "platform/text/Ascii.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tagprops::app {

struct PageElement {
    std::string_view tagName; // as written in the source
    int parent = -1;          // index of the enclosing element, -1 at top
    std::size_t begin = 0;    // first byte of the start tag
    std::size_t end = 0;      // one past the last byte of the element
    std::size_t node = 0;     // the tree's handle of the element
    std::uint32_t firstAttribute = 0;
    std::uint32_t attributeCount = 0;
};

class PageOutline {
public:
    using Attribute = std::pair<std::string_view, std::string_view>; // name and value, as written

    // Appends an element (its attribute fields are filled here); answers its index.
    std::size_t Add(PageElement element, std::initializer_list<Attribute> attributes = {});
    // Adds an attribute to the element added last.
    void AddAttribute(std::string_view name, std::string_view value);
    // Sets where an element ends, once its content is known.
    void SetEnd(std::size_t index, std::size_t end) { m_elements[index].end = end; }
    // Drops the element at index and every one after it, with their attributes.
    void Truncate(std::size_t index);

    const std::vector<PageElement>& Elements() const { return m_elements; }
    const PageElement& operator[](std::size_t index) const { return m_elements[index]; }
    std::size_t Size() const { return m_elements.size(); }

    // The value of an element's attribute, its name compared ignoring case; nullopt when absent.
    std::optional<std::string_view> AttributeOf(std::size_t index, std::string_view name) const;
    // The innermost element whose span holds the byte offset, or nullopt.
    std::optional<std::size_t> InnermostAt(std::size_t offset) const;

    void Reserve(std::size_t elements) { m_elements.reserve(elements); }

private:
    std::vector<PageElement> m_elements;
    std::vector<Attribute> m_attributes;
};

// Tag and attribute names compare ignoring ASCII case; inline, as a selector's
// walk compares a name for every element it passes.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return tp::ascii::EqualsNoCase(a, b);
}

} // namespace tagprops::app
