#pragma once
// One page of `run --each`: the script once for every element the selector
// matches, each on a sheet of its own over the same open page, then the page
// saved once (or its diff taken, with --diff). What happened comes back as plain
// JSON, so that a worker process can hand it to the program that renders it.
//
// Every element is reported with its position in the page as read, its tag and
// its outcome: "edited" (OK changed the page), "unchanged" (OK, nothing to
// write), "refused" (the sheet refused an OK or Apply and ended with Cancel:
// the messages it showed say why), "cancelled" (the script cancelled it) or
// "error" (an action of the script the sheet could not take). One element's
// outcome never stops the next one.

#include "app/ScriptAction.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tagprops::app {

struct Options;

// options are the command's (their page is ignored); path is the page to edit.
nlohmann::ordered_json EditPageElements(const Options& options, const std::string& path,
                                        const Script& script);

} // namespace tagprops::app
