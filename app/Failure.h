#pragma once
// A failure that ends the program: the exit code and the message for the error stream.

#include "app/CommandLine.h"

#include <string>

namespace tagprops::app {

struct Failure {
    int exitCode = kExitUsageError;
    std::string message;

    // The message without the program's name in front, for a line of a transcript.
    std::string Reason() const { return message.substr(message.rfind("tagprops: ", 0) == 0 ? 10 : 0); }
};

} // namespace tagprops::app
