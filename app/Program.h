#pragma once
// The commands of the tagprops program, run once the command line is parsed.

#include "app/CommandLine.h"

namespace tagprops::app {

// Runs the command and returns the program's exit code.
int RunProgram(const Options& options);

} // namespace tagprops::app
