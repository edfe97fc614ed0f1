#pragma once
// Builds the outline that selectors and --at work on from a freshly parsed
// page tree: every tag-like node (elements, JSP directives and actions) in
// document order, with its attributes as written and the span of the source it
// covers (start tag to end tag, or to the end of its content when the end tag
// is implied). With attributeNames, only the attributes of those names are
// kept (what a selector reads); without, all of them.

#include "app/PageOutline.h"

#include <string>
#include <vector>

namespace tp::tree {
class PageTree;
}

namespace tagprops::app {

PageOutline BuildOutline(const tp::tree::PageTree& tree,
                         const std::vector<std::string>* attributeNames = nullptr);

} // namespace tagprops::app
