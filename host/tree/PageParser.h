#pragma once

// The tag-soup parser of HTML with JSP behind PageTree. It never recurses, keeps
// every byte of its input in some node, and never fails.

#include "host/tree/Node.h"

#include <string_view>

namespace tp::tree {

class PageTree;

struct ParseMode {
    bool rawText = false; // the whole text is character data (plus JSP blocks), as SCRIPT's content is
    bool jsp = true;      // "<%" opens a JSP block; else it is text, as a browser reads it
};

class PageParser {
public:
    // Parses text, found in the tree's address space at base, into children of
    // parent.
    static void parse(PageTree& tree, std::string_view text, std::uint32_t base, NodeId parent,
                      ParseMode mode);

    // Whether the name is one of the elements whose content is character data.
    [[nodiscard]] static bool isRawTextElement(std::string_view name);
    // Whether the name is a void element (no content, no end tag).
    [[nodiscard]] static bool isVoidElement(std::string_view name);
};

} // namespace tp::tree
