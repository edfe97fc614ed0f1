#pragma once
// The named constants a resource script may use: window, dialog and control
// styles (WS_, WS_EX_, DS_, ES_, CBS_, LBS_, BS_, SS_, LVS_, TCS_, UDS_) and the
// predefined control ids (IDOK, IDCANCEL, IDC_STATIC...), with the values that
// Windows gives them. The names the window model defines take their values from
// its header (platform/mfc/Messages.h), so that templates and the model agree.

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

class StyleTable {
public:
    static std::optional<std::int64_t> Find(std::string_view name);
};

} // namespace rc
