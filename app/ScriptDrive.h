#pragma once
// Drives a built sheet with a script on the headless display: every message box
// and dump goes into the transcript, and the result with it. One home for what
// `run` does with one element and what `run --each` does with each of them.

#include "app/Failure.h"
#include "app/ScriptAction.h"
#include "platform/mfc/HeadlessDisplay.h"

#include <optional>

namespace tagprops::app {

class SheetRun;
class Transcript;

struct DriveResult {
    bool ok = false; // the sheet closed with OK
    // The sheet refused an OK or Apply (validation, or a write that failed)
    // and then ended with Cancel: the change asked for was not made.
    bool refused = false;
    // An action the sheet could not take, or actions left after it closed.
    std::optional<mfc::ActionFailure> scriptError;
};

// A failure when the sheet could not run at all.
[[nodiscard("the sheet may have failed")]] std::optional<Failure>
DriveSheet(SheetRun& run, const Script& script, Transcript& transcript, DriveResult& result);

} // namespace tagprops::app
