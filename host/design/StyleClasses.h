#pragma once
// The class list a style-class chooser offers for a page: one entry for each rule of the page's style sheets
// whose selector names a class (the text after the selector's first full stop) or a pseudo-class (the
// selector whole). Entries come in the order they are first met and compare ignoring ASCII case; an entry
// met again keeps its first spelling and takes the later rule's declarations.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tp::design {

struct StyleClass {
    std::string name;
    std::string cssText; // the rule's normalised declarations
};

// The entry a rule's selector gives; "" for a selector that names no class.
std::string StyleClassEntryOf(std::string_view selector);

// An entry's text from its rule's declarations as written: normalised (NormaliseCssText), and ending at a
// NUL character, as it does when read through the document's interfaces.
std::string NormalisedStyleClassText(std::string_view declarations);

// Collects the entries rule by rule.
class StyleClassList {
public:
    // The rule's entry, if its selector gives one, with text as its declarations; answers the entry's
    // place in the list, or nullptr when the selector names no class. The selector ends at a NUL
    // character, as it does when read through the document's interfaces (a chooser's strings end there).
    StyleClass* Add(std::string_view selector, std::string_view text);

    [[nodiscard]] std::vector<StyleClass>& Entries() { return m_entries; }

private:
    std::vector<StyleClass> m_entries;
    std::unordered_map<std::string, std::size_t> m_index; // lower-case name -> entry
};

} // namespace tp::design
