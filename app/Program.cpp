#include "app/Program.h"

#include "app/BatchRun.h"
#include "app/OpenedPage.h"
#include "app/OutlineEdit.h"
#include "app/ScriptActionSource.h"
#include "app/ScriptDrive.h"
#include "app/ScriptParser.h"
#include "app/SheetInspector.h"
#include "app/SheetReport.h"
#include "app/SheetRun.h"
#include "app/ShowActionSource.h"
#include "app/Transcript.h"
#include "app/WindowDisplay.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/PageFile.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/TabCtrl.h"
#include "server/ComponentPassword.h"
#include "sheet/HTMLTagPropertySheet.h"
#ifdef TAGPROPS_HAVE_QT_IMAGE_READER
#include "ui/qt/QtImageFileReader.h"
#endif
#ifdef TAGPROPS_HAVE_QT_IMAGE_MODULE
#include "app/QtImageReaderModule.h"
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
    for (const std::string& note : page.OpenNotes())
        std::cerr << "note: " << note << "\n";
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
    std::error_code code;
    if (fs::exists(*options.out, code) && !fs::is_regular_file(*options.out, code)) {
        // A terminal, a pipe or a device is written to as it is.
        std::ofstream out(*options.out, std::ios::binary);
        out << text;
        out.close();
        if (!out)
            error = "tagprops: cannot write " + *options.out + ": " + std::strerror(errno);
        return static_cast<bool>(out);
    }
    // A file is written as a page is saved: a reader sees the old file or the new one.
    tp::doc::FileResult result = tp::doc::PageFile::Save(*options.out, text);
    if (!result) {
        error = "tagprops: " + result.Reason();
        return false;
    }
    return true;
}

// What show tells of the page itself: whether it is a server page, and what
// of its stored server data could not be read.
struct PageServerData {
    bool serverSide = false;
    std::vector<std::string> notes;
};

PageServerData ServerDataOf(CQXHTMLDoc& doc) {
    PageServerData data;
    CComPtr<IDispatch> object;
    data.serverSide = doc.GetServerPageObject(&object) == S_OK && object;
    if (doc.StoredServerDataUnreadable())
        data.notes.push_back(
            "the server data of this page (QXPARAMS on BODY) could not be read: its records are "
            "not shown, and the page keeps the text as it is");
    CComPtr<IDispatch> model;
    if (doc.GetPageParams(&model) == S_OK)
        for (const CString& name : tp::server::ComponentsWithClearPasswords(model))
            data.notes.push_back("the component variable " + name.Str() +
                                 " (QXPARAMS on BODY) holds its password in the clear in the page");
    return data;
}

// --out naming the page itself (or a link to it) would overwrite the page with
// the transcript; refused before anything runs.
std::optional<Failure> CheckOutIsNotThePage(const Options& options) {
    std::error_code error;
    if (!options.out || !fs::exists(*options.out, error) ||
        !fs::equivalent(*options.out, options.page, error))
        return std::nullopt;
    return Failure{kExitUsageError,
                   "tagprops: --out " + *options.out +
                       " is the page itself; the output would overwrite it. Nothing was run."};
}

void PrintSaveNotes(const OpenedPage& page) {
    for (const std::string& note : page.SaveNotes())
        std::cerr << "note: " << note << "\n";
}

// A failed save in a run: the transcript ends in the error, not in a result.
Failure SaveError(Failure failure, Transcript& transcript) {
    std::string reason = failure.Reason();
    transcript.SetError(reason);
    return Failure{failure.exitCode, "error: " + reason};
}

int RunShow(const Options& options) {
    if (auto failure = CheckOutIsNotThePage(options))
        return Fail(*failure);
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
                            [&sheet, &state] { state = InspectSheet(sheet); },
                            [&sheet] { return sheet.GetActiveIndex(); });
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
    PageServerData server = ServerDataOf(page.Doc());
    std::string text;
    if (options.json) {
        nlohmann::ordered_json json = SheetReportJson(state);
        if (!messages.empty())
            json["messages"] = messages;
        json["serverSide"] = server.serverSide;
        if (!server.notes.empty())
            json["notes"] = server.notes;
        text = DumpJson(json) + "\n";
    } else {
        text = SheetReportText(state);
        for (const std::string& message : messages)
            text += "message: " + Transcript::OneLine(message) + "\n";
        text += std::string("page: ") + (server.serverSide ? "server-side" : "not server-side") + "\n";
        for (const std::string& note : server.notes)
            text += "note: " + note + "\n";
    }
    std::string error;
    if (!WriteOutput(options, text, error)) {
        return Fail({kExitFileError, error});
    }
    return kExitOk;
}

int RunScript(const Options& options) {
    if (auto failure = CheckOutIsNotThePage(options))
        return Fail(*failure);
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
    if (options.each)
        return RunBatch(options, *script);

    OpenedPage page;
    std::unique_ptr<SheetRun> sheetRun;
    if (auto failure = OpenPageAndBuildSheet(options, page, sheetRun))
        return Fail(*failure);
    SheetRun& run = *sheetRun;

    Transcript transcript;
    DriveResult driven;
    if (auto failure = DriveSheet(run, *script, transcript, driven))
        return Fail(*failure);

    std::optional<Failure> failure;
    const std::optional<mfc::ActionFailure>& refused = driven.scriptError;
    if (refused) {
        transcript.SetError("line " + std::to_string(refused->line) + ": " + refused->reason);
        failure =
            Failure{kExitUsageError, "error: line " + std::to_string(refused->line) + ": " + refused->reason};
    } else if (!run.SyncError().empty()) {
        failure = SaveError({kExitFileError, run.SyncError() + "; the page was not saved"}, transcript);
    } else if (options.diff) {
        transcript.SetDiff(page.Diff(options.page));
    } else if (page.Changed()) {
        // The sheet wrote to the page: save it, once, after the run.
        failure = page.Save(options.page);
        if (failure) {
            failure = SaveError(*failure, transcript);
        } else {
            transcript.SetSaved(options.page);
            PrintSaveNotes(page);
        }
    }

    std::string text = options.json ? DumpJson(transcript.ToJson()) + "\n" : transcript.ToText();
    if (!WriteOutput(options, text, error)) {
        return Fail({kExitFileError, error});
    }
    if (failure)
        return Fail(*failure);
    // The sheet refused an OK or Apply and was cancelled: the change asked
    // for was not made (an Apply that succeeded before it was saved).
    if (driven.refused)
        return kExitRefused;
    return kExitOk;
}

// What to do with a save refused because another program changed the page.
enum class ChangedPageAnswer { Reload, Overwrite, Cancel };

ChangedPageAnswer AskAboutChangedPage(HWND owner) {
    static constexpr const char* kQuestion =
        "The page changed on disk since it was opened.\n\n"
        "Yes: reload it from disk (the changes made in this sheet are lost).\n"
        "No: overwrite it with this sheet's changes.\n"
        "Cancel: save nothing now.";
    switch (::MessageBox(owner, kQuestion, "tagprops", MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3)) {
    case IDYES:
        return ChangedPageAnswer::Reload;
    case IDNO:
        return ChangedPageAnswer::Overwrite;
    default:
        return ChangedPageAnswer::Cancel;
    }
}

// Opens the page and runs its sheet in the window display once; reload is set
// when the user chose to reload a page changed on disk (the sheet closes).
int EditOnce(const Options& options, mfc::Display& display, bool& reload) {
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
        saveFailure = page.Save(options.page);
        if (saveFailure && page.ChangedOnDisk()) {
            switch (AskAboutChangedPage(run.Sheet().m_hWnd)) {
            case ChangedPageAnswer::Reload:
                reload = true;
                saveFailure.reset();
                run.Sheet().EndDialog(IDCANCEL);
                return;
            case ChangedPageAnswer::Overwrite:
                saveFailure = page.Save(options.page, true);
                break;
            case ChangedPageAnswer::Cancel:
                break;
            }
        }
        if (saveFailure) {
            PrintFailure(*saveFailure);
            return;
        }
        PrintSaveNotes(page);
        lastSaved = page.CurrentText();
        std::cout << "saved: " << options.page << std::endl;
    });
    int result = IDCANCEL;
    {
        mfc::DisplayScope scope(display);
        if (auto failure = run.DoModal(result))
            return Fail(*failure);
    }
    if (reload) {
        std::cout << "reloaded: " << options.page << std::endl;
        return kExitOk;
    }
    // OK only once the page it saved is on disk.
    if (saveFailure)
        return saveFailure->exitCode;
    std::cout << "result: " << (result == IDOK ? "OK" : "Cancel") << std::endl;
    return kExitOk;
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

#ifdef TAGPROPS_HAVE_WINDOW_DISPLAY
    if (!options.select && !options.at)
        return RunOutlineEdit(options, *display);
#endif
    for (;;) {
        bool reload = false;
        int exitCode = EditOnce(options, *display, reload);
        if (!reload)
            return exitCode;
    }
}
} // namespace

int RunProgram(const Options& options) {
#ifdef TAGPROPS_HAVE_QT_IMAGE_READER
    // Qt reads the header of every image format a page may use; without Qt
    // the design view falls back to its own PNG, GIF and JPEG readers.
    tp::qt::InstallQtImageFileReader();
#elif defined(TAGPROPS_HAVE_QT_IMAGE_MODULE)
    // The same readers, from the module loaded when a page first needs one.
    InstallQtImageReaderModule();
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
