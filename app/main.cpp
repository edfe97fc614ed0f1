#include "app/CommandLine.h"
#include "app/Program.h"
#ifdef TAGPROPS_WINDOW_PROGRAM
#include "app/WindowProgram.h"
#endif

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tagprops::app::CommandLineResult parsed = tagprops::app::ParseCommandLine(arguments);
    std::cout << parsed.output;
    std::cerr << parsed.error;
    if (!parsed.options)
        return parsed.exitCode;
#ifdef TAGPROPS_WINDOW_PROGRAM
    // The window display is the window program's: it runs `edit` in this one's place.
    if (parsed.options->command == tagprops::app::Command::Edit)
        return tagprops::app::RunWindowProgram(argv);
#endif
    return tagprops::app::RunProgram(*parsed.options);
}
