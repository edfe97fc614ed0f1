/*
 * Keeps a page's elements in one flat list and their attributes in a second, each element owning
 * the run of attributeCount entries from firstAttribute. Because the runs lie end to end in
 * element order, attributes can be appended only to the last element, and cutting the outline back
 * takes two resizes.
 */
#include "app/PageOutline.h"

namespace tagprops::app {

std::size_t PageOutline::Add(PageElement element, std::initializer_list<Attribute> attributes) {
    element.firstAttribute = static_cast<std::uint32_t>(m_attributes.size());
    element.attributeCount = 0;
    m_elements.push_back(element);
    for (const Attribute& attribute : attributes)
        AddAttribute(attribute.first, attribute.second);
    return m_elements.size() - 1;
}

void PageOutline::AddAttribute(std::string_view name, std::string_view value) {
    m_attributes.emplace_back(name, value);
    // Needs an element already added: back() on an empty list is undefined.
    ++m_elements.back().attributeCount;
}

void PageOutline::Truncate(std::size_t index) {
    if (index >= m_elements.size())
        return;
    // Read before the elements shrink, as the entry holding it goes too. With runs of 2, 1 and 3
    // attributes, Truncate(1) keeps 2 attributes and 1 element.
    m_attributes.resize(m_elements[index].firstAttribute);
    m_elements.resize(index);
}

// The index must be below Size(), as it is not checked; of a name given twice, the first value is
// returned.
std::optional<std::string_view> PageOutline::AttributeOf(std::size_t index, std::string_view name) const {
    const PageElement& element = m_elements[index];
    for (std::uint32_t i = 0; i < element.attributeCount; ++i) {
        const Attribute& attribute = m_attributes[element.firstAttribute + i];
        if (EqualsIgnoringCase(attribute.first, name))
            return attribute.second;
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
        // The end is exclusive: with spans 0-100 and 10-40, offset 39 finds the inner element and
        // offset 40 the outer.
        if (offset < element.end)
            found = i;
    }
    return found;
}

} // namespace tagprops::app
