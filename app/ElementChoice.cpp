#include "app/ElementChoice.h"

#include "app/CommandLine.h"
#include "app/LineIndex.h"
#include "app/Selector.h"
#include "app/TreeOutline.h"
#include "host/tree/PageTree.h"

namespace tagprops::app {

namespace {

ElementChoice ChooseBySelector(const std::string& text, const PageOutline& outline, const LineIndex& lines) {
    std::string error;
    auto selector = Selector::Parse(text, error);
    if (!selector)
        return {std::nullopt, "bad selector \"" + text + "\": " + error};
    SelectionResult result = SelectOne(*selector, text, outline, lines);
    if (!result.element)
        return {std::nullopt, result.error};
    return {static_cast<unsigned>(outline[*result.element].node), {}};
}

ElementChoice ChooseByPosition(const std::string& text, const PageOutline& outline, const LineIndex& lines) {
    auto position = ParseTextPosition(text);
    if (!position)
        return {std::nullopt, "bad position \"" + text + "\": expected LINE:COL, both counting from 1"};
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
    PageOutline outline = BuildOutline(tree);
    LineIndex lines(tree.sourceText());
    if (options.select)
        return ChooseBySelector(*options.select, outline, lines);
    if (options.at)
        return ChooseByPosition(*options.at, outline, lines);
    for (const PageElement& element : outline.Elements()) {
        if (EqualsIgnoringCase(element.tagName, "body"))
            return {static_cast<unsigned>(element.node), {}};
    }
    if (outline.Size() == 0)
        return {std::nullopt, "the page has no element"};
    return {static_cast<unsigned>(outline[0].node), {}};
}

} // namespace tagprops::app
