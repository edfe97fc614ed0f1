#include "app/Program.h"

#include <iostream>

namespace tagprops::app {

int RunProgram(const Options& options) {
    std::cerr << "tagprops: this command is not available yet\n";
    return kExitUsageError;
}

} // namespace tagprops::app
