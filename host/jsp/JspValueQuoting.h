#pragma once

// Values of attributes of JSP tags (directives, standard actions, tag-library
// tags) as the JSP page holds them. A raw "%>" in a directive ends it and a raw
// "<%" in an action starts a scriptlet, so both are written with JSP's own
// quoting ("%\>", "<\%"), and a backslash as "\\". Reading undoes exactly that.

#include <string>
#include <string_view>

namespace tp::jsp {

[[nodiscard]] std::string QuoteJspValue(std::string_view typed);
[[nodiscard]] std::string UnquoteJspValue(std::string_view written);

} // namespace tp::jsp
