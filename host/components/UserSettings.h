#pragma once

// Where the user's own settings live: $XDG_CONFIG_HOME/tagprops, or
// ~/.config/tagprops when XDG_CONFIG_HOME is unset or not absolute. Empty when
// neither can be found.

#include <filesystem>

namespace tp::components {

std::filesystem::path UserSettingsFolder();
// The settings file naming the user's component servers.
std::filesystem::path ComponentServersFile();

} // namespace tp::components
