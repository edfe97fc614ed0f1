#include "app/TreeOutline.h"

#include "host/tree/PageTree.h"

#include <algorithm>

namespace tagprops::app {

namespace {

bool IsWanted(std::string_view name, const std::vector<std::string>* attributeNames) {
    if (!attributeNames)
        return true;
    return std::any_of(attributeNames->begin(), attributeNames->end(),
                       [&](const std::string& wanted) { return EqualsIgnoringCase(wanted, name); });
}

// Whether a tag-like node's name is one of tagNames (every name is, without
// them). Elements and directives keep their name's size in their record, which
// rules out most names without reading them.
bool IsWantedTag(const tp::tree::PageTree& tree, tp::tree::NodeId id,
                 const std::vector<std::string>* tagNames) {
    if (!tagNames)
        return true;
    const tp::tree::Node& node = tree.node(id);
    const bool sized =
        node.kind == tp::tree::NodeKind::Element || node.kind == tp::tree::NodeKind::JspDirective;
    std::string_view name;
    bool read = false;
    for (const std::string& wanted : *tagNames) {
        if (sized && wanted.size() != node.nameSize)
            continue;
        if (!read) {
            name = tree.tagName(id);
            read = true;
        }
        if (EqualsIgnoringCase(wanted, name))
            return true;
    }
    return false;
}

// One walk in document order with a stack of the open ancestors, no recursion.
// Each tag-like node (of tagNames, when given) is added to the outline
// (enter(index) says whether to go on); leave(index, end) is called when the
// walk leaves it, with the end of its subtree, known only then (kEnds: a walk
// whose leave needs no end does not work them out).
template <bool kEnds, typename Enter, typename Leave>
void WalkTags(const tp::tree::PageTree& tree, const std::vector<std::string>* attributeNames,
              const std::vector<std::string>* tagNames, PageOutline& outline, Enter enter, Leave leave) {
    using tp::tree::kNoNode;
    using tp::tree::NodeId;

    struct Open {
        NodeId next;   // the node's next sibling, read once: going back up reads no node again
        int enclosing; // outline index of the nearest tag-like node, this one included; -1 for none
        int index;     // this node's outline index, -1 when it has none
        std::uint32_t end;
    };
    // A selector that reads no attribute needs none kept: their loop is skipped.
    const bool keepsAttributes = !attributeNames || !attributeNames->empty();
    std::vector<Open> ancestors;
    auto close = [&](const Open& open) {
        if (open.index >= 0)
            leave(static_cast<std::size_t>(open.index), open.end);
        if (kEnds && !ancestors.empty())
            ancestors.back().end = std::max(ancestors.back().end, open.end);
    };

    NodeId at = tree.firstChild(tree.root());
    while (at != kNoNode) {
        const tp::tree::Node& node = tree.node(at);
        Open open{node.nextSibling, ancestors.empty() ? -1 : ancestors.back().enclosing, -1,
                  std::max(node.startTag.end, node.endTag.end)};
        const bool tagLike = node.kind != tp::tree::NodeKind::Document &&
                             node.kind != tp::tree::NodeKind::Text && node.kind != tp::tree::NodeKind::EndTag;
        if (tagLike && IsWantedTag(tree, at, tagNames)) {
            PageElement element;
            element.tagName = tree.tagName(at);
            element.parent = open.enclosing;
            element.begin = node.startTag.begin;
            element.node = at;
            open.index = static_cast<int>(outline.Add(element));
            open.enclosing = open.index;
            for (std::uint32_t i = 0; keepsAttributes && i < node.attributeCount; ++i) {
                tp::tree::AttributeView attribute = tree.attribute(at, i);
                if (!attribute.isJsp && IsWanted(attribute.name, attributeNames))
                    outline.AddAttribute(attribute.name, attribute.value);
            }
            if (!enter(static_cast<std::size_t>(open.index)))
                return;
        }
        if (node.firstChild != kNoNode) {
            ancestors.push_back(open);
            at = node.firstChild;
            continue;
        }
        close(open);
        at = node.nextSibling;
        while (at == kNoNode && !ancestors.empty()) {
            const Open done = ancestors.back();
            ancestors.pop_back();
            close(done);
            at = done.next;
        }
    }
}

} // namespace

PageOutline BuildOutline(const tp::tree::PageTree& tree, const std::vector<std::string>* attributeNames) {
    PageOutline outline;
    WalkTags<true>(
        tree, attributeNames, nullptr, outline, [](std::size_t) { return true; },
        [&](std::size_t index, std::size_t end) { outline.SetEnd(index, end); });
    return outline;
}

void VisitOutline(const tp::tree::PageTree& tree, const std::vector<std::string>* attributeNames,
                  const std::vector<std::string>* tagNames,
                  const std::function<bool(const PageOutline&, std::size_t)>& visit) {
    PageOutline outline;
    WalkTags<false>(
        tree, attributeNames, tagNames, outline, [&](std::size_t index) { return visit(outline, index); },
        [&](std::size_t index, std::size_t) { outline.Truncate(index); });
}

} // namespace tagprops::app
