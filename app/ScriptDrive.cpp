/*
 * Runs a sheet modally with a script as its input and records dumps, message boxes and the outcome
 * in the transcript. The action source feeds the headless display, which must be in scope while
 * DoModal runs; the result is worked out once the sheet has closed.
 */
#include "app/ScriptDrive.h"

#include "app/ScriptActionSource.h"
#include "app/SheetInspector.h"
#include "app/SheetReport.h"
#include "app/SheetRun.h"
#include "app/Transcript.h"
#include "platform/mfc/MessageLoop.h"
#include "sheet/HTMLTagPropertySheet.h"

namespace tagprops::app {

std::optional<Failure> DriveSheet(SheetRun& run, const Script& script, Transcript& transcript,
                                  DriveResult& result) {
    CHTMLTagPropertySheet& sheet = run.Sheet();
    ScriptActionSource source(script, [&](const ScriptAction&) {
        SheetState state = InspectSheet(sheet);
        transcript.AddDump(SheetReportText(state), SheetReportJson(state));
    });
    mfc::HeadlessDisplay display(source);
    display.SetMessageBoxListener(
        [&transcript](const mfc::MessageBoxRecord& box) { transcript.AddMessage(box.text); });
    int modalResult = IDCANCEL;
    {
        mfc::DisplayScope scope(display);
        // On this early return the result and the transcript's outcome stay unset.
        if (auto failure = run.DoModal(modalResult))
            return failure;
    }
    result.ok = modalResult == IDOK;
    transcript.SetResult(result.ok);
    // Refused needs both a sheet not closed by OK and at least one failed pass, so a plain Cancel
    // is no refusal.
    result.refused = !result.ok && sheet.GetFailedPassCount() > 0;
    result.scriptError = display.Failure();
    // Actions after the sheet closed could not run: the script is wrong.
    if (!result.scriptError && !source.Finished())
        result.scriptError = mfc::ActionFailure{source.FirstLineLeft(), "the sheet has closed; this action and "
                                                                        "those after it cannot run"};
    return std::nullopt;
}

} // namespace tagprops::app
