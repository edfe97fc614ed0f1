#include "app/TreeOutline.h"

#include "host/tree/PageTree.h"

#include <algorithm>

namespace tagprops::app {

PageOutline BuildOutline(const tp::tree::PageTree& tree) {
    using tp::tree::kNoNode;
    using tp::tree::NodeId;

    std::vector<NodeId> order;
    order.reserve(tree.nodeCount());
    for (NodeId id = tree.nextInOrder(tree.root()); id != kNoNode; id = tree.nextInOrder(id))
        order.push_back(id);

    // A node's span ends where the last byte of its subtree ends. Children come
    // after their parent in document order, so one backward pass carries each
    // subtree's end up to its parent.
    std::vector<std::uint32_t> ends(tree.nodeCount(), 0);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const tp::tree::Node& node = tree.node(*it);
        std::uint32_t end = std::max({ends[*it], node.startTag.end, node.endTag.end});
        ends[*it] = end;
        if (node.parent != kNoNode)
            ends[node.parent] = std::max(ends[node.parent], end);
    }

    // The outline index of each node's nearest tag-like ancestor (or of the node
    // itself when it is one), filled in document order so a parent is always
    // known before its children, without walking up deep trees.
    PageOutline outline;
    std::vector<int> enclosing(tree.nodeCount(), -1);
    for (NodeId id : order) {
        NodeId parent = tree.parent(id);
        int parentIndex = parent != kNoNode ? enclosing[parent] : -1;
        enclosing[id] = parentIndex;
        if (!tree.isTag(id) || tree.kind(id) == tp::tree::NodeKind::EndTag)
            continue;
        PageElement element;
        element.tagName = tree.tagName(id);
        element.parent = parentIndex;
        element.begin = tree.node(id).startTag.begin;
        element.end = ends[id];
        element.node = id;
        enclosing[id] = static_cast<int>(outline.Add(element));
        for (std::uint32_t i = 0; i < tree.attributeCount(id); ++i) {
            tp::tree::AttributeView attribute = tree.attribute(id, i);
            if (!attribute.isJsp)
                outline.AddAttribute(attribute.name, attribute.value);
        }
    }
    return outline;
}

} // namespace tagprops::app
