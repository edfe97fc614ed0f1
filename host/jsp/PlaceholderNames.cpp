/*
 * Translates attribute names between a JSP tag and its placeholder OBJECT in both directions, and
 * tells the placeholder's own attributes from those of the tag. Both directions use one table, so
 * a name outside it passes through unchanged. Names are matched without regard to ASCII case.
 */
#include "host/jsp/PlaceholderNames.h"

#include "platform/text/Ascii.h"

#include <array>

namespace tp::jsp {

namespace {

// The OBJECT element's own attribute names; a JSP attribute of one of them is stored prefixed.
constexpr std::array<std::string_view, 23> kObjectNames = {
    "accesskey", "align",   "class",    "classid", "code",   "codebase", "codetype", "data",
    "datafld",   "datasrc", "dir",      "height",  "hspace", "id",       "lang",     "language",
    "name",      "style",   "tabindex", "title",   "type",   "vspace",   "width",
};

// The bare "height" and "width" are the placeholder's own box; a JSP width is stored as
// "QXJSPwidth" and so doesn't match here.
constexpr std::array<std::string_view, 9> kMarkers = {
    "QXTEXT", "QXMODE", "CLASSID", "height", "width", "QXJSPTAG", "QXJSPCLOSETAG", "QXSERVER", "QXMOVED",
};

} // namespace

std::string StoredAttributeName(std::string_view jspName) {
    // A match returns the table's spelling: "WIDTH" becomes "QXJSPwidth", while an unlisted
    // "myAttr" keeps its case.
    for (std::string_view name : kObjectNames)
        if (tp::ascii::EqualsNoCase(jspName, name))
            return std::string(kStoredPrefix) + std::string(name);
    return std::string(jspName);
}

std::string JspAttributeName(std::string_view storedName) {
    if (storedName.size() > kStoredPrefix.size() && tp::ascii::StartsWithNoCase(storedName, kStoredPrefix)) {
        std::string_view rest = storedName.substr(kStoredPrefix.size());
        for (std::string_view name : kObjectNames)
            if (tp::ascii::EqualsNoCase(rest, name))
                return std::string(name);
    }
    // Reached also by prefixed names whose rest is not in the table: "QXJSPTAG" leaves "TAG", so
    // it comes back whole.
    return std::string(storedName);
}

bool IsMarkerAttribute(std::string_view storedName) {
    for (std::string_view name : kMarkers)
        if (tp::ascii::EqualsNoCase(storedName, name))
            return true;
    return false;
}

} // namespace tp::jsp
