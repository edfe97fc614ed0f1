#pragma once
// Splits one script line into words: blanks separate words; a word in double
// quotes may hold blanks, and \" \\ \n inside quotes stand for a quote, a
// backslash and a line break.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagprops::app {

struct ScriptToken {
    std::string text;
    bool quoted = false;
};

class ScriptLexer {
public:
    // The words of a line; nullopt with error set when the line is malformed.
    static std::optional<std::vector<ScriptToken>> SplitLine(std::string_view line, std::string& error);
};

} // namespace tagprops::app
