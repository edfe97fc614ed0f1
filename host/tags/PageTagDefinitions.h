#pragma once

// The tags that the tag libraries of the page being edited define, under the
// prefixes the page gives them ("c:out"). The tag list and the service answer
// for them as for the built-in table; they are replaced when another page is
// opened. Definitions handed out stay valid for the whole process.

#include "host/tags/TagTable.h"

#include <string_view>
#include <vector>

namespace tp::tags {

// The type GUID of every tag a tag library defines.
inline constexpr std::string_view kTagLibraryTagGuid = "{54500200-5450-4000-8000-746167707270}";

class PageTagDefinitions {
public:
    // Replaces the page's tags; each name already carries its prefix.
    static void Set(std::vector<TagDef> tags);
    // Null when the page's libraries do not define the name (compared exactly).
    static const TagDef* Find(std::string_view prefixedName);
};

} // namespace tp::tags
