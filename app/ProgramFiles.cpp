/*
 * Locates a file that belongs to the program by reading the running executable's path from
 * /proc/self/exe and trying the places derived from its folder in order.
 */
#include "app/ProgramFiles.h"

#include <system_error>
#include <vector>

namespace tagprops::app {

namespace fs = std::filesystem;

std::optional<fs::path> FindProgramFile(std::string_view name, std::string& looked) {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    std::vector<fs::path> candidates;
    if (!error) {
        const fs::path folder = program.parent_path();
        candidates.push_back(folder / name);
#ifdef TAGPROPS_PRIVATE_FOLDER
        candidates.push_back((folder / TAGPROPS_PRIVATE_FOLDER / name).lexically_normal());
#endif
    }
    looked.clear();
    for (const fs::path& candidate : candidates) {
        // Passing error keeps a place that cannot be examined from throwing; it counts as not
        // found.
        if (fs::is_regular_file(candidate, error))
            return candidate;
        looked += (looked.empty() ? "" : " or ") + candidate.string();
    }
    // Still empty only when the link could not be read and there were no candidates to list.
    if (looked.empty())
        looked = "the program's folder (it cannot be found)";
    return std::nullopt;
}

} // namespace tagprops::app
