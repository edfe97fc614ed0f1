#pragma once
// A failure that ends the program: the exit code and the message for the error stream.

#include "app/CommandLine.h"

#include <string>

namespace tagprops::app {

struct Failure {
    int exitCode = kExitUsageError;
    std::string message;
};

} // namespace tagprops::app
