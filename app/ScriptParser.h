#pragma once
// Reads a whole script (one action a line; blank lines and lines starting with
// # are ignored) into actions, or stops at the first malformed line.

#include "app/ScriptAction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagprops::app {

struct ScriptError {
    int line = 0;
    std::string message;

    // "line N: message", as the program prints it after "error: ".
    std::string Describe() const { return "line " + std::to_string(line) + ": " + message; }
};

class ScriptParser {
public:
    // The actions of the script; nullopt with error set at the first bad line.
    static std::optional<Script> Parse(std::string_view text, ScriptError& error);
};

} // namespace tagprops::app
