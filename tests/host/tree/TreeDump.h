#pragma once

// A compact picture of a page tree for tests: tags as name(children...), text
// as #, other kinds by their tag name; implied end tags are not marked, written
// ones are.

#include "host/tree/PageTree.h"

#include <string>

namespace tp::tree::testing {

inline std::string dump(const PageTree& tree, NodeId top = 0) {
    std::string out;
    // Iterative, like the tree itself: the tests build 100 000-deep pages.
    NodeId at = tree.firstChild(top);
    while (at != kNoNode) {
        const NodeKind k = tree.kind(at);
        if (k == NodeKind::Text) {
            out += '#';
        } else if (k == NodeKind::EndTag) {
            out += "</";
            out += tree.tagName(at);
            out += '>';
        } else {
            out += tree.tagName(at);
        }
        if (tree.firstChild(at) != kNoNode) {
            out += '(';
            at = tree.firstChild(at);
            continue;
        }
        while (at != kNoNode && tree.nextSibling(at) == kNoNode) {
            at = tree.parent(at);
            if (at == top) {
                return out;
            }
            out += ')';
        }
        if (at != kNoNode) {
            out += ' ';
            at = tree.nextSibling(at);
        }
    }
    return out;
}

} // namespace tp::tree::testing
