#pragma once
// `tagprops edit` in a program built without the Qt display: the window
// program (the same program with the display, TAGPROPS_WINDOW_PROGRAM) takes
// its place with the same arguments, so that `show` and `run` never load Qt's
// GUI libraries.

namespace tagprops::app {

// Runs the window program in this process's place; returns only when it is
// missing or cannot be started, having said why, with the exit code to return.
int RunWindowProgram(char** argv);

} // namespace tagprops::app
