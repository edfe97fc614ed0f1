/*
 * Sorts an attribute into a kind by its element and name alone, without seeing its value.
 * ClassifyAttribute tries the number table, then the boolean names, then the event handler
 * pattern, and the first hit decides; what is left is a string.
 */
#include "host/design/AttributeKinds.h"

#include "host/tree/Node.h"

#include <algorithm>
#include <array>

namespace tp::design {

namespace {

// These names count on every element, as the tag is not compared.
constexpr std::array kBooleanAttributes = {
    "allowfullscreen", "async",    "autofocus",  "autoplay", "checked",  "compact",
    "controls",        "declare",  "default",    "defer",    "disabled", "formnovalidate",
    "hidden",          "ismap",    "loop",       "multiple", "muted",    "nohref",
    "noresize",        "noshade",  "novalidate", "nowrap",   "open",     "readonly",
    "required",        "reversed", "selected",
};

// Attributes a browser reports as numbers, with the elements that have them ("*": every element).
struct NumberAttribute {
    const char* tag;
    const char* name;
};
constexpr std::array kNumberAttributes = {
    NumberAttribute{"*", "tabindex"},
    NumberAttribute{"IMG", "width"},
    NumberAttribute{"IMG", "height"},
    NumberAttribute{"IMG", "hspace"},
    NumberAttribute{"IMG", "vspace"},
    NumberAttribute{"IMG", "border"},
    NumberAttribute{"INPUT", "size"},
    NumberAttribute{"INPUT", "maxlength"},
    NumberAttribute{"SELECT", "size"},
    NumberAttribute{"TEXTAREA", "cols"},
    NumberAttribute{"TEXTAREA", "rows"},
    NumberAttribute{"TD", "colspan"},
    NumberAttribute{"TD", "rowspan"},
    NumberAttribute{"TH", "colspan"},
    NumberAttribute{"TH", "rowspan"},
    NumberAttribute{"OL", "start"},
    NumberAttribute{"COL", "span"},
    NumberAttribute{"COLGROUP", "span"},
    NumberAttribute{"MARQUEE", "scrollamount"},
    NumberAttribute{"MARQUEE", "scrolldelay"},
    NumberAttribute{"MARQUEE", "loop"},
};

// ASCII letters only, whatever the locale.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "onclick", "onMouseOver": "on" and a name. Names like "on" or "one-way" are ordinary attributes.
bool IsEventHandlerName(std::string_view name) {
    // Five characters are "on" and three letters, so "once" stays an ordinary attribute; the
    // letters-only test below excludes "one-way".
    if (name.size() < 5 || !tp::tree::namesEqual(name.substr(0, 2), "on"))
        return false;
    return std::all_of(name.begin() + 2, name.end(), IsLetter);
}

} // namespace

AttributeKind ClassifyAttribute(std::string_view tagName, std::string_view name) {
    using tp::tree::namesEqual;
    // Numbers go first because "loop" is in both tables: on MARQUEE it is a number, on other
    // elements it falls through to the booleans. "size" on an element not listed with it, such as
    // FONT, ends as a string.
    for (const NumberAttribute& n : kNumberAttributes)
        if (namesEqual(n.name, name) && (n.tag[0] == '*' || namesEqual(n.tag, tagName)))
            return AttributeKind::Number;
    if (std::any_of(kBooleanAttributes.begin(), kBooleanAttributes.end(),
                    [&](const char* b) { return namesEqual(b, name); }))
        return AttributeKind::Boolean;
    if (IsEventHandlerName(name))
        return AttributeKind::EventHandler;
    return AttributeKind::String;
}

} // namespace tp::design
