#include "app/Program.h"

#include "app/OpenedPage.h"
#include "app/ScriptActionSource.h"
#include "app/ScriptParser.h"
#include "app/SheetInspector.h"
#include "app/SheetReport.h"
#include "app/SheetRun.h"
#include "app/ShowActionSource.h"
#include "app/Transcript.h"
#include "app/WindowDisplay.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/TabCtrl.h"
#include "sheet/HTMLTagPropertySheet.h"
#ifdef TAGPROPS_HAVE_QT_IMAGE_READER
#include "ui/qt/QtImageFileReader.h"
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace tagprops::app {

namespace {

namespace fs = std::filesystem;

void PrintFailure(const Failure& failure) {
    std::cout.flush();
    std::cerr << failure.message << "\n";
}

// Says why and gives the exit code to return.
int Fail(const Failure& failure) {
    PrintFailure(failure);
    return failure.exitCode;
}

// Opens the page and builds the sheet for the element the options choose.
std::optional<Failure> OpenPageAndBuildSheet(const Options& options, OpenedPage& page,
                                             std::unique_ptr<SheetRun>& run) {
    if (auto failure = page.Open(options))
        return failure;
    run = std::make_unique<SheetRun>(options, page);
    return run->Build();
}

bool ReadScriptText(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::error_code code;
    if (fs::is_directory(path, code)) {
        error = "cannot read the script " + path + ": it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteOutput(const Options& options, const std::string& text, std::string& error) {
    if (!options.out) {
        std::cout << text;
        std::cout.flush();
        return true;
    }
    std::ofstream out(*options.out, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        error = "tagprops: cannot write " + *options.out + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

int RunShow(const Options& options) {
    OpenedPage page;
    std::unique_ptr<SheetRun> sheetRun;
    if (auto failure = OpenPageAndBuildSheet(options, page, sheetRun))
        return Fail(*failure);
    SheetRun& run = *sheetRun;
    SheetState state;
    CHTMLTagPropertySheet& sheet = run.Sheet();
    ShowActionSource source([&sheet] { return sheet.GetPageCount(); },
                            [&sheet](int tab) {
                                CTabCtrl* tabs = SheetTabControl(sheet);
                                return !tabs || !tabs->m_hWnd || tabs->CanSelectItem(tab);
                            },
                            [&sheet, &state] { state = InspectSheet(sheet); });
    mfc::HeadlessDisplay display(source);
    std::vector<std::string> messages;
    display.SetMessageBoxListener(
        [&messages](const mfc::MessageBoxRecord& box) { messages.push_back(box.text); });
    mfc::DisplayScope scope(display);
    int result = IDCANCEL;
    if (auto failure = run.DoModal(result))
        return Fail(*failure);
    if (display.Failure()) {
        PrintFailure({kExitUsageError, "tagprops: " + display.Failure()->reason});
        return kExitUsageError;
    }
    std::string text;
    if (options.json) {
        nlohmann::ordered_json json = SheetReportJson(state);
        if (!messages.empty())
            json["messages"] = messages;
        text = DumpJson(json) + "\n";
    } else {
        text = SheetReportText(state);
        for (const std::string& message : messages)
            text += "message: " + Transcript::OneLine(message) + "\n";
    }
    std::string error;
    if (!WriteOutput(options, text, error)) {
        return Fail({kExitFileError, error});
    }
    return kExitOk;
}

int RunScript(const Options& options) {
    std::string scriptText;
    std::string error;
    if (!ReadScriptText(options.script, scriptText, error)) {
        PrintFailure({kExitUsageError, "tagprops: " + error});
        return kExitUsageError;
    }
    ScriptError scriptError;
    std::optional<Script> script = ScriptParser::Parse(scriptText, scriptError);
    if (!script) {
        PrintFailure({kExitUsageError, "error: " + scriptError.Describe()});
        return kExitUsageError;
    }

    OpenedPage page;
    std::unique_ptr<SheetRun> sheetRun;
    if (auto failure = OpenPageAndBuildSheet(options, page, sheetRun))
        return Fail(*failure);
    SheetRun& run = *sheetRun;

    Transcript transcript;
    CHTMLTagPropertySheet& sheet = run.Sheet();
    ScriptActionSource source(*script, [&](const ScriptAction&) {
        SheetState state = InspectSheet(sheet);
        transcript.AddDump(SheetReportText(state), SheetReportJson(state));
    });
    mfc::HeadlessDisplay display(source);
    display.SetMessageBoxListener(
        [&transcript](const mfc::MessageBoxRecord& box) { transcript.AddMessage(box.text); });
    int result = IDCANCEL;
    {
        mfc::DisplayScope scope(display);
        if (auto failure = run.DoModal(result))
            return Fail(*failure);
    }
    transcript.SetResult(result == IDOK);

    std::optional<Failure> failure;
    if (display.Failure()) {
        const mfc::ActionFailure& refused = *display.Failure();
        transcript.SetError("line " + std::to_string(refused.line) + ": " + refused.reason);
        failure =
            Failure{kExitUsageError, "error: line " + std::to_string(refused.line) + ": " + refused.reason};
    } else if (!run.SyncError().empty()) {
        failure = Failure{kExitFileError, "tagprops: " + run.SyncError() + "; the page was not saved"};
    } else if (page.Changed()) {
        // The sheet wrote to the page: save it, once, after the run.
        failure = page.Save(options.page);
        if (!failure)
            transcript.SetSaved(options.page);
    }

    std::string text = options.json ? DumpJson(transcript.ToJson()) + "\n" : transcript.ToText();
    if (!WriteOutput(options, text, error)) {
        return Fail({kExitFileError, error});
    }
    return failure ? Fail(*failure) : kExitOk;
}

int RunEdit(const Options& options) {
    std::string reason;
#ifdef TAGPROPS_HAVE_WINDOW_DISPLAY
    // The window display knows best whether a screen can be reached.
    std::unique_ptr<mfc::Display> display = CreateWindowDisplay(reason);
#else
    std::unique_ptr<mfc::Display> display;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        reason = "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    else
        reason = "this build of tagprops has no window display";
#endif
    if (!display) {
        if (reason.empty())
            reason = "no window display could be opened";
        PrintFailure({kExitUsageError, "tagprops edit: " + reason +
                                           ".\nUse 'tagprops show' to print the sheet, or "
                                           "'tagprops run --script FILE' to drive it with a script."});
        return kExitUsageError;
    }

    OpenedPage page;
    std::unique_ptr<SheetRun> sheetRun;
    if (auto failure = OpenPageAndBuildSheet(options, page, sheetRun))
        return Fail(*failure);
    SheetRun& run = *sheetRun;
    // OK and Apply save the page, each time the sheet wrote to it.
    std::optional<Failure> saveFailure;
    std::string lastSaved = page.CurrentText();
    run.SetAfterWrite([&] {
        if (page.CurrentText() == lastSaved)
            return;
        if (auto failure = page.Save(options.page)) {
            saveFailure = failure;
            PrintFailure(*failure);
            return;
        }
        lastSaved = page.CurrentText();
        std::cout << "saved: " << options.page << std::endl;
    });
    int result = IDCANCEL;
    {
        mfc::DisplayScope scope(*display);
        if (auto failure = run.DoModal(result))
            return Fail(*failure);
    }
    std::cout << "result: " << (result == IDOK ? "OK" : "Cancel") << std::endl;
    return saveFailure ? saveFailure->exitCode : kExitOk;
}

} // namespace

int RunProgram(const Options& options) {
#ifdef TAGPROPS_HAVE_QT_IMAGE_READER
    // Qt reads the header of every image format a page may use; without Qt
    // the design view falls back to its own PNG, GIF and JPEG readers.
    tp::qt::InstallQtImageFileReader();
#endif
    switch (options.command) {
    case Command::Show:
        return RunShow(options);
    case Command::Run:
        return RunScript(options);
    case Command::Edit:
        return RunEdit(options);
    }
    return kExitUsageError;
}

} // namespace tagprops::app
