#pragma once
// Finds the element a command names: by --select, by --at, or by default the
// page's BODY (else its first element).

#include <optional>
#include <string>

namespace tp::tree {
class PageTree;
}

namespace tagprops::app {

struct Options;

struct ElementChoice {
    std::optional<unsigned> node; // the tree's node id
    std::string error;            // why there is none, for "tagprops: ..."
};

ElementChoice ChooseElement(const Options& options, const tp::tree::PageTree& tree);

} // namespace tagprops::app
