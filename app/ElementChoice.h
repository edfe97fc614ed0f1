#pragma once
// Finds the element a command names: by --select, by --at, or by default the
// page's BODY (else its first element).

#include <optional>
#include <string>
#include <vector>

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

// Every element a selector matches, in document order (with :nth(N) only the
// N-th); nullopt with the reason when the text is no selector.
std::optional<std::vector<unsigned>> ChooseElements(const std::string& selector,
                                                    const tp::tree::PageTree& tree, std::string& error);

} // namespace tagprops::app
