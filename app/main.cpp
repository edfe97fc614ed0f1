#include "app/CommandLine.h"
#include "app/Program.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tagprops::app::CommandLineResult parsed = tagprops::app::ParseCommandLine(arguments);
    std::cout << parsed.output;
    std::cerr << parsed.error;
    if (!parsed.options)
        return parsed.exitCode;
    return tagprops::app::RunProgram(*parsed.options);
}
