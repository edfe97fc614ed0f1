#pragma once
// Chooses elements of a page: compound selectors separated by blanks (each a
// descendant of the one before), each an optional tag name followed by any of
// #ID, .CLASS, [ATTR] and [ATTR=VALUE], the whole optionally ended by :nth(N).
// Tag and attribute names ignore case; values do not.

#include "app/Forward.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagprops::app {

struct AttributeCondition {
    std::string name;
    std::optional<std::string> value; // nullopt: the attribute is present
};

struct CompoundSelector {
    std::string tagName; // empty: any tag
    std::vector<std::string> ids;
    std::vector<std::string> classes;
    std::vector<AttributeCondition> attributes;

    bool Matches(const PageOutline& outline, std::size_t index) const;
};

class Selector {
public:
    // Parses a selector; on failure, returns nullopt and sets error to the reason.
    static std::optional<Selector> Parse(std::string_view text, std::string& error);

    const std::vector<CompoundSelector>& Chain() const { return m_chain; }
    std::optional<int> Nth() const { return m_nth; }

    // The attribute names the chain reads ("id" and "class" included when it
    // names ids or classes), so that an outline needs to hold only these.
    std::vector<std::string> AttributeNames() const;
    // The tag names of the chain's steps, when every step names one: only
    // elements of these names can match a step, so an outline for the chain
    // needs to hold no other. nullopt when a step matches any tag.
    std::optional<std::vector<std::string>> TagNames() const;

    // Every element the chain matches, in document order (:nth not applied).
    std::vector<std::size_t> MatchAll(const PageOutline& outline) const;
    // Whether the chain matches the element at index; it reads the element and
    // its ancestors only.
    bool MatchesAt(const PageOutline& outline, std::size_t index) const;

private:
    std::vector<CompoundSelector> m_chain;
    std::optional<int> m_nth;
};

// The one element a selection names, or the message that says why there is none.
struct SelectionResult {
    std::optional<std::size_t> element;
    std::string error;
};

// Picks the element a selection names among its matches, given by their start
// offsets in document order, the way the program does: with :nth(N) the N-th
// match, else exactly one match. The element answered is an index into the
// matches. text is the selector as written, for the error message.
SelectionResult ChooseMatch(const Selector& selector, std::string_view text,
                            const std::vector<std::size_t>& matchBegins, const LineIndex& lines);

// The same over a whole outline; the element answered is an outline index.
SelectionResult SelectOne(const Selector& selector, std::string_view text, const PageOutline& outline,
                          const LineIndex& lines);

} // namespace tagprops::app
