#pragma once
// Builds the outline that selectors and --at work on from a freshly parsed
// page tree: every tag-like node (elements, JSP directives and actions) in
// document order, with its attributes as written and the span of the source it
// covers (start tag to end tag, or to the end of its content when the end tag
// is implied). With attributeNames, only the attributes of those names are
// kept (what a selector reads); without, all of them.

#include "app/PageOutline.h"

#include <functional>
#include <string>
#include <vector>

namespace tp::tree {
class PageTree;
}

namespace tagprops::app {

PageOutline BuildOutline(const tp::tree::PageTree& tree,
                         const std::vector<std::string>* attributeNames = nullptr);

// Walks the same elements without keeping them: visit(outline, index) sees each
// element with its open ancestors only (their ends not yet known), so a whole
// page costs memory for its depth alone; the walk stops when visit answers false.
// With tagNames, only the elements of those names (ignoring case) are in the
// outline and visited: an element's parent is then its nearest ancestor of one
// of those names, which is all a chain of descendant steps that names a tag in
// each step reads.
void VisitOutline(const tp::tree::PageTree& tree, const std::vector<std::string>* attributeNames,
                  const std::vector<std::string>* tagNames,
                  const std::function<bool(const PageOutline&, std::size_t)>& visit);

} // namespace tagprops::app
