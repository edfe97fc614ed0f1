#pragma once
// The command line of the tagprops program: show, edit and run, each with the
// page, how to find the element (SELECTION) and how to open the sheet (MODE).

#include <optional>
#include <string>
#include <vector>

namespace tagprops::app {

enum class Command { Show, Edit, Run };

struct Options {
    Command command = Command::Show;
    std::string page;
    std::optional<std::string> select; // --select SELECTOR
    std::optional<std::string> at;     // --at LINE:COL
    bool design = false;
    bool create = false;
    bool fromScriptEditor = false;
    std::optional<std::string> target; // "jsp" or "web"; default by the page's extension
    std::optional<std::string> site;   // the site's root folder; default the page's folder
    int buttons = 7;
    std::string script; // run: a file, or "-" for standard input
    std::optional<std::string> out;
    bool json = false;
    // run: print the unified diff of what the run would make and save nothing.
    bool diff = false;
    // run --each: the script once for every element --select matches, on the
    // page and on every further page or folder (folders recurse).
    bool each = false;
    std::vector<std::string> morePages;
    int jobs = 0; // --each: pages processed at once; 0: one for each processor
};

// What parsing the command line gave: options to run, or an exit code with
// the text to print (help on standard output, errors on standard error).
struct CommandLineResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string output;
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsageError = 2;
// An OK or Apply was refused (by validation, or a write that failed) and the
// sheet ended with Cancel.
inline constexpr int kExitRefused = 3;

} // namespace tagprops::app
