/*
 * Works out the settings paths from the environment at each call, without creating or checking any
 * folder.
 */
#include "host/components/UserSettings.h"

#include <cstdlib>

namespace tp::components {

std::filesystem::path UserSettingsFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr) {
        std::filesystem::path folder(config);
        // An empty XDG_CONFIG_HOME is not absolute either, so it too falls through to HOME.
        if (folder.is_absolute())
            return folder / "tagprops";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".config" / "tagprops";
    return {};
}

std::filesystem::path ComponentServersFile() {
    const auto folder = UserSettingsFolder();
    return folder.empty() ? folder : folder / "component-servers";
}

} // namespace tp::components
