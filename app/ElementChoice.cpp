/*
 * Finds the page elements that the command line means and returns their node ids in the given
 * tree. ChooseElement settles on one element, by selector, by position or by default, and gives a
 * message when it cannot. ChooseElements takes a selector and returns as many matches as there
 * are. Both work on an outline of the page, except for the default choice, which walks the tree
 * itself.
 */
#include "app/ElementChoice.h"

#include "app/CommandLine.h"
#include "app/LineIndex.h"
#include "app/Selector.h"
#include "app/TreeOutline.h"
#include "host/tree/PageTree.h"

#include <cstdint>

namespace tagprops::app {

namespace {

// The walk keeps only the open elements and the attributes the selector reads,
// and with :nth(N) it stops at the N-th match; when every step of the selector
// names a tag, elements of other names are passed over (they can neither match
// nor be the ancestor a step looks for). The line index is built only when a
// message names lines.
ElementChoice ChooseBySelector(const std::string& text, const tp::tree::PageTree& tree) {
    std::string error;
    auto selector = Selector::Parse(text, error);
    if (!selector)
        return {std::nullopt, "bad selector \"" + text + "\": " + error};
    const std::vector<std::string> names = selector->AttributeNames();
    const std::optional<std::vector<std::string>> tagNames = selector->TagNames();
    const std::vector<std::string>* onlyTags = tagNames ? &*tagNames : nullptr;
    // The number of matches at which the walk may stop: 3 for :nth(3). Without :nth the limit is
    // out of reach, so ChooseMatch gets every match.
    const std::size_t enough = selector->Nth() ? static_cast<std::size_t>(*selector->Nth()) : SIZE_MAX;
    // The two lists grow together, so an index means the same match in both. ChooseMatch answers
    // with an index into begins, which is then used on nodes.
    std::vector<std::size_t> nodes;
    std::vector<std::size_t> begins;
    VisitOutline(tree, &names, onlyTags, [&](const PageOutline& outline, std::size_t index) {
        if (selector->MatchesAt(outline, index)) {
            nodes.push_back(outline[index].node);
            begins.push_back(outline[index].begin);
        }
        return nodes.size() < enough;
    });
    LineIndex lines(tree.sourceText());
    SelectionResult result = ChooseMatch(*selector, text, begins, lines);
    if (!result.element)
        return {std::nullopt, result.error};
    return {static_cast<unsigned>(nodes[*result.element]), {}};
}

ElementChoice ChooseByPosition(const std::string& text, const tp::tree::PageTree& tree) {
    auto position = ParseTextPosition(text);
    if (!position)
        return {std::nullopt, "bad position \"" + text + "\": expected LINE:COL, both counting from 1"};
    // An empty list asks for no attributes, since a position is settled by where elements begin
    // and end.
    const std::vector<std::string> noAttributes;
    PageOutline outline = BuildOutline(tree, &noAttributes);
    LineIndex lines(tree.sourceText());
    auto offset = lines.OffsetOf(*position);
    if (!offset && position->line <= lines.LineCount()) {
        return {std::nullopt, "position " + text + " is outside line " + std::to_string(position->line) +
                                  " (it has " + std::to_string(lines.ColumnCount(position->line)) +
                                  " columns)"};
    }
    if (!offset) {
        return {std::nullopt, "position " + text + " is outside the page (it has " +
                                  std::to_string(lines.LineCount()) + " lines)"};
    }
    auto element = outline.InnermostAt(*offset);
    if (!element)
        return {std::nullopt, "no element holds position " + text};
    return {static_cast<unsigned>(outline[*element].node), {}};
}

} // namespace

ElementChoice ChooseElement(const Options& options, const tp::tree::PageTree& tree) {
    if (options.select)
        return ChooseBySelector(*options.select, tree);
    if (options.at)
        return ChooseByPosition(*options.at, tree);
    // Without a selection: the first BODY, else the first element.
    tp::tree::NodeId first = tp::tree::kNoNode;
    // Starts after the root and passes over end tags and whatever is no tag. A BODY wins over
    // elements before it: HTML, HEAD, BODY gives BODY, while a fragment of DIV and P gives the
    // DIV.
    for (tp::tree::NodeId id = tree.nextInOrder(tree.root()); id != tp::tree::kNoNode;
         id = tree.nextInOrder(id)) {
        if (!tree.isTag(id) || tree.kind(id) == tp::tree::NodeKind::EndTag)
            continue;
        if (EqualsIgnoringCase(tree.tagName(id), "body"))
            return {static_cast<unsigned>(id), {}};
        if (first == tp::tree::kNoNode)
            first = id;
    }
    if (first == tp::tree::kNoNode)
        return {std::nullopt, "the page has no element"};
    return {static_cast<unsigned>(first), {}};
}

// No value means that the selector could not be parsed, with the reason in error; an empty list
// means that it matched nothing on this page.
std::optional<std::vector<unsigned>> ChooseElements(const std::string& text, const tp::tree::PageTree& tree,
                                                    std::string& error) {
    auto selector = Selector::Parse(text, error);
    if (!selector)
        return std::nullopt;
    // Built without the attribute and tag filters that ChooseBySelector uses, and walked to the
    // end even with :nth.
    PageOutline outline = BuildOutline(tree);
    std::vector<std::size_t> found = selector->MatchAll(outline);
    if (selector->Nth()) {
        // N counts from 1, so :nth(2) takes found[1]. With 3 matches, :nth(4) gives an empty list
        // and no error.
        std::size_t nth = static_cast<std::size_t>(*selector->Nth());
        found = nth <= found.size() ? std::vector<std::size_t>{found[nth - 1]} : std::vector<std::size_t>{};
    }
    std::vector<unsigned> nodes;
    nodes.reserve(found.size());
    // Indexes into the outline mean nothing once it is gone, so they are turned into the tree's
    // node ids.
    for (std::size_t index : found)
        nodes.push_back(static_cast<unsigned>(outline[index].node));
    return nodes;
}

} // namespace tagprops::app
