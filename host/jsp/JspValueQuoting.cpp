/*
 * Converts attribute values between the text a user types and the form written inside a JSP tag.
 * The two functions are inverses for whatever QuoteJspValue writes, so a change to one needs the
 * matching change in the other.
 */
#include "host/jsp/JspValueQuoting.h"

namespace tp::jsp {

std::string QuoteJspValue(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char c = typed[i];
        char next = i + 1 < typed.size() ? typed[i + 1] : '\0';
        // Doubling keeps a typed %\> apart from an escaped %>: it is written %\\> and reads back
        // as typed.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '%' && next == '>') {
            out += "%\\>";
            ++i;
        } else if (c == '<' && next == '%') {
            // "<%>" shares its "%": written "<\%\>" so that no raw "%>" is left.
            bool closes = i + 2 < typed.size() && typed[i + 2] == '>';
            out += closes ? "<\\%\\>" : "<\\%";
            i += closes ? 2 : 1;
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnquoteJspValue(std::string_view written) {
    std::string out;
    out.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        std::string_view rest = written.substr(i);
        // The longest form goes first: were <\% tried before it, <\%\> would come back as <%\>.
        if (rest.starts_with("<\\%\\>")) {
            out += "<%>";
            i += 4;
        } else if (rest.starts_with("%\\>")) {
            out += "%>";
            i += 2;
        } else if (rest.starts_with("<\\%")) {
            out += "<%";
            // A backslash that starts none of these sequences is kept as it stands.
            i += 2;
        } else if (rest.starts_with("\\\\") || rest.starts_with("\\\"") || rest.starts_with("\\'")) {
            out += rest[1];
            ++i;
        } else {
            out += rest[0];
        }
    }
    return out;
}

} // namespace tp::jsp
