#pragma once
// The program's private files (the window program, the Qt image reader
// module): beside the program in a build, in the folder TAGPROPS_PRIVATE_FOLDER
// names relative to the program's folder once installed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tagprops::app {

// The first existing file of that name among those places; nullopt when there
// is none, with `looked` naming where it was looked for.
std::optional<std::filesystem::path> FindProgramFile(std::string_view name, std::string& looked);

} // namespace tagprops::app
