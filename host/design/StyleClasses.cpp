/*
 * Turns rule selectors into chooser entries and gathers them in a vector, with a map from
 * lower-case name to position for finding repeats.
 */
#include "host/design/StyleClasses.h"

#include "host/design/CssText.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace tp::design {

std::string StyleClassEntryOf(std::string_view selector) {
    const std::size_t dot = selector.find('.');
    // The first full stop wins over a colon: "a.nav:hover" gives "nav:hover", while "a:hover"
    // stays whole.
    if (dot != std::string_view::npos)
        return std::string(selector.substr(dot + 1));
    if (selector.find(':') != std::string_view::npos)
        return std::string(selector);
    return {};
}

namespace {

// A selector read through the document's interfaces ends at a NUL character.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

std::string NormalisedStyleClassText(std::string_view declarations) {
    std::string text = NormaliseCssText(declarations);
    // Without a NUL, find gives npos and min keeps the full length.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}

// The returned pointer goes into the vector, so a later Add that grows it leaves the pointer
// dangling.
StyleClass* StyleClassList::Add(std::string_view selector, std::string_view text) {
    std::string name = StyleClassEntryOf(UpToNul(selector));
    if (name.empty())
        return nullptr;
    auto [seen, isNew] = m_index.try_emplace(tp::ascii::Lower(name), m_entries.size());
    if (isNew)
        m_entries.push_back(StyleClass{std::move(name), {}});
    StyleClass& entry = m_entries[seen->second];
    entry.cssText.assign(text);
    return &entry;
}

} // namespace tp::design
