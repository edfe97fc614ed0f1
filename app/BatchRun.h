#pragma once
// `tagprops run PAGE... --select SEL --each --script FILE`: the script over
// every element the selector matches on every page given (folders are searched
// recursively for .html, .htm and .jsp pages), then a summary.
//
// Pages are processed in parallel in worker processes, not threads: the window
// model keeps the current display, its window observers and the host's current
// document in process-wide state, so two sheets may not run at once in one
// process. Each worker edits one page and saves it once (atomically, as every
// save is); the program gathers what the workers report and prints it in the
// order the pages were given.

#include "app/ScriptAction.h"

#include <string>
#include <vector>

namespace tagprops::app {

struct Options;

// The exit code: 1 when a page could not be read or saved, else 2 when an
// action of the script failed on an element, else 3 when a sheet refused, else 0.
int RunBatch(const Options& options, const Script& script);

// The pages the arguments name, in the order given; a folder gives its pages
// sorted by path. Arguments that are not folders are taken as they are.
std::vector<std::string> CollectBatchPages(const std::vector<std::string>& arguments);

} // namespace tagprops::app
