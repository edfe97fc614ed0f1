#pragma once

#include "host/tree/Node.h"

#include <optional>
#include <string>
#include <string_view>

namespace tp::tree {
class PageTree;
}

namespace tp::design {

// How nodes that are not HTML elements in the page appear as elements of the design view. A JSP construct,
// for one, is shown as a placeholder element whose tag name and attributes are mapped onto the construct's
// own; reads and writes of the placeholder's attributes become edits of the construct.
class ElementMapping {
public:
    virtual ~ElementMapping() = default;

    // Whether this mapping shows the node as an element.
    [[nodiscard]] virtual bool handles(const tree::PageTree& tree, tree::NodeId id) const = 0;
    // The element's tag name (any case; the design view upper-cases it).
    [[nodiscard]] virtual std::string tagName(const tree::PageTree& tree, tree::NodeId id) const = 0;
    // The decoded value; "" for a bare attribute; nullopt when absent.
    [[nodiscard]] virtual std::optional<std::string> attribute(const tree::PageTree& tree, tree::NodeId id,
                                                               std::string_view name) const = 0;
    // value nullopt writes a bare attribute. False when the construct cannot take it.
    virtual bool setAttribute(tree::PageTree& tree, tree::NodeId id, std::string_view name,
                              std::optional<std::string_view> value) = 0;
    virtual bool removeAttribute(tree::PageTree& tree, tree::NodeId id, std::string_view name) = 0;
};

} // namespace tp::design
