/*
 * Looks for the window program and, when it is found, replaces the running process with it. If the
 * lookup or the replacement fails, the reason and a hint go to standard error and the caller gets
 * the usage error code.
 */
#include "app/WindowProgram.h"

#include "app/CommandLine.h"
#include "app/ProgramFiles.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace tagprops::app {

namespace {

int Refuse(const std::string& reason) {
    std::cout.flush();
    std::cerr
        << "tagprops edit: " << reason
        << ".\nUse 'tagprops show' to print the sheet, or 'tagprops run --script FILE' to drive it with a "
           "script.\n";
    return kExitUsageError;
}

} // namespace

int RunWindowProgram(char** argv) {
    std::string looked;
    std::optional<std::filesystem::path> program = FindProgramFile(TAGPROPS_WINDOW_PROGRAM, looked);
    if (!program)
        return Refuse("the window display is not installed (" + std::string(TAGPROPS_WINDOW_PROGRAM) +
                      " is missing; looked for " + looked + ")");
    // A successful execv discards this process's memory without running destructors, so text still
    // buffered in the streams would be lost.
    std::cout.flush();
    std::cerr.flush();
    ::execv(program->c_str(), argv);
    return Refuse("the window display " + program->string() + " cannot be started (" + std::strerror(errno) +
                  ")");
}

} // namespace tagprops::app
