#pragma once

#include <string_view>

namespace tp::design {

// How a browser types an attribute's value when a script reads it with getAttribute.
enum class AttributeKind {
    String,       // the decoded text
    Boolean,      // present means true, whatever its value
    EventHandler, // an object holding the handler's source
    Number,       // an integer when the text is one, else the text
};

// tagName and name compare ignoring case.
AttributeKind ClassifyAttribute(std::string_view tagName, std::string_view name);

} // namespace tp::design
