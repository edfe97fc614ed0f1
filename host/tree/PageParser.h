#pragma once

// The tag-soup parser of HTML with JSP behind PageTree. It never recurses, keeps
// every byte of its input in some node, and never fails.

#include "host/tree/Node.h"

#include <string_view>

namespace tp::tree {

class PageTree;

class PageParser {
public:
    // Parses text, found in the tree's address space at base, into children of
    // parent. With rawText the whole text is character data (plus JSP blocks),
    // as the content of SCRIPT or STYLE is.
    static void parse(PageTree& tree, std::string_view text, std::uint32_t base, NodeId parent, bool rawText);

    // Whether the name is one of the elements whose content is character data.
    [[nodiscard]] static bool isRawTextElement(std::string_view name);
    // Whether the name is a void element (no content, no end tag).
    [[nodiscard]] static bool isVoidElement(std::string_view name);
};

} // namespace tp::tree
