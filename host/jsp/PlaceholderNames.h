#pragma once

// The placeholder OBJECT that stands for a JSP construct in the design view:
// its marker attributes, and how a JSP attribute name is stored on it. A JSP
// attribute that the OBJECT element has itself (id, name, width …) is stored
// as "QXJSP" followed by the name, so the two never meet.

#include <string>
#include <string_view>

namespace tp::jsp {

inline constexpr std::string_view kPlaceholderClassId = "clsid:9999D678-0000-11D6-80CB-00065B012DCF";
inline constexpr std::string_view kStoredPrefix = "QXJSP";

// The name a JSP attribute has on its placeholder.
[[nodiscard]] std::string StoredAttributeName(std::string_view jspName);
// The JSP attribute a placeholder attribute stands for.
[[nodiscard]] std::string JspAttributeName(std::string_view storedName);
// Whether a placeholder attribute describes the placeholder itself (class id,
// kind, tag, closing form, mode, text, box) rather than a JSP attribute.
[[nodiscard]] bool IsMarkerAttribute(std::string_view storedName);

} // namespace tp::jsp
