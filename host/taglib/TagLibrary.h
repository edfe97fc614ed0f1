#pragma once

// The tags of one JSP tag library as its descriptor declares them: for each
// tag its attributes (name, required) and whether it may be written without a
// body. Names carry no prefix; the page's taglib directive gives it.

#include "host/tags/TagTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace tp::taglib {

struct TagLibrary {
    std::string uri; // the descriptor's own <uri>; empty when it gives none
    std::vector<tags::TagDef> tags;
};

// Reads a tag library descriptor (.tld, any JSP version). False with the reason for text that is not
// a descriptor. No external entity or document is ever fetched.
[[nodiscard]] bool ReadDescriptor(std::string_view xml, TagLibrary& library, std::string& reason);

// Reads the taglib mappings of a web.xml: pairs of taglib-uri and taglib-location.
[[nodiscard]] bool ReadWebXmlMappings(std::string_view xml,
                                      std::vector<std::pair<std::string, std::string>>& mappings,
                                      std::string& reason);

// The tag a tag file (.tag) defines: its attribute directives and its tag directive's body-content.
[[nodiscard]] tags::TagDef ReadTagFile(std::string name, std::string_view source);

} // namespace tp::taglib
