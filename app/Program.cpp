#include "app/Program.h"

#include "app/ElementChoice.h"
#include "app/ElementHandles.h"
#include "app/ScriptActionSource.h"
#include "app/ScriptParser.h"
#include "app/SheetInspector.h"
#include "app/SheetReport.h"
#include "app/Transcript.h"
#include "app/WindowDisplay.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/doc/PageFile.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/TabCtrl.h"
#include "sheet/HTMLTagPropertySheet.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

namespace tagprops::app {

namespace {

namespace fs = std::filesystem;

// A failure that ends the program: the message for the error stream and the exit code.
struct Failure {
    int exitCode = kExitUsageError;
    std::string message;
};

void PrintFailure(const Failure& failure) {
    std::cout.flush();
    std::cerr << failure.message << "\n";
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

bool IsJspPage(const std::string& page) {
    std::string extension = fs::path(page).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".jsp" || extension == ".jspf";
}

// The page open in the stand-in editor: its document (which owns the tree) is
// the host's current document for the lifetime of this object.
class OpenedPage {
public:
    ~OpenedPage() { tp::doc::HostContext::Reset(); }

    std::optional<Failure> Open(const Options& options) {
        tp::doc::PageText page = tp::doc::PageFile::Read(options.page);
        if (!page.result)
            return Failure{kExitFileError, "tagprops: " + page.result.Reason()};
        m_originalText = page.text;
        m_doc = com::MakeComObject<CQXHTMLDoc>(std::move(page.text), fs::path(options.page));
        ElementChoice choice = ChooseElement(options, m_doc->Tree());
        if (!choice.node)
            return Failure{kExitUsageError, "tagprops: " + choice.error};
        m_node = *choice.node;
        tp::doc::HostContext::SetCurrentDocument(m_doc.Get());
        bool jsp = options.target ? *options.target == "jsp" : IsJspPage(options.page);
        tp::doc::HostContext::SetTargetType(jsp ? tp::doc::kJspTarget : "");
        return std::nullopt;
    }

    CQXHTMLDoc& Doc() { return *m_doc; }
    unsigned Node() const { return m_node; }
    bool Changed() const { return m_doc->CurrentText() != m_originalText; }

    std::optional<Failure> Save(const Options& options) {
        std::string text = m_doc->CurrentText();
        tp::doc::FileResult result = tp::doc::PageFile::Save(options.page, text);
        if (!result)
            return Failure{kExitFileError, "tagprops: " + result.Reason()};
        m_doc->NoteSaved(std::move(text));
        return std::nullopt;
    }

private:
    CComPtr<CQXHTMLDoc> m_doc;
    unsigned m_node = 0;
    std::string m_originalText;
};

// The sheet for the chosen element, built as the editor builds it, with the
// callbacks that follow its writes.
class SheetRun {
public:
    SheetRun(const Options& options, OpenedPage& page) : m_options(options), m_page(page) {}

    std::optional<Failure> Build() {
        std::string error;
        std::string fullPath = fs::absolute(m_options.page).string();
        try {
            if (m_options.design) {
                if (!m_handles.MakeDesign(m_page.Doc(), m_page.Node(), error))
                    return Failure{kExitFileError, "tagprops: " + error};
                m_sheet = std::make_unique<CHTMLTagPropertySheet>(
                    m_handles.Element(), m_handles.Document(), fullPath.c_str(), m_options.buttons, nullptr,
                    &SheetRun::OnSaved, &SheetRun::OnAboutToSave, this, m_options.create, nullptr);
            } else {
                if (!m_handles.MakeSource(m_page.Doc(), m_page.Node(), error))
                    return Failure{kExitFileError, "tagprops: " + error};
                // The editor hands the sheet the element's content as source text;
                // the sheet keeps its own copy, which is written back after each save.
                m_innerText = m_page.Doc().Tree().innerSource(m_page.Node());
                m_sheet = std::make_unique<CHTMLTagPropertySheet>(
                    m_handles.Item(), fullPath.c_str(), m_options.buttons, nullptr, &SheetRun::OnSaved,
                    &SheetRun::OnAboutToSave, this, m_options.create, m_innerText.c_str(), FALSE,
                    m_options.fromScriptEditor, m_handles.TreeExpert());
            }
        } catch (const std::exception& e) {
            return Failure{kExitFileError,
                           "tagprops: the sheet could not be built: " + mfc::DescribeEscapedException(e)};
        }
        return std::nullopt;
    }

    // Runs the sheet modally; answers IDOK or IDCANCEL.
    std::optional<Failure> DoModal(int& result) {
        try {
            result = static_cast<int>(m_sheet->DoModal());
        } catch (const std::exception& e) {
            return Failure{kExitFileError, "tagprops: the sheet failed: " + mfc::DescribeEscapedException(e)};
        }
        return std::nullopt;
    }

    // Called after every write the sheet reports (edit saves the page there).
    void SetAfterWrite(std::function<void()> afterWrite) { m_afterWrite = std::move(afterWrite); }

    CHTMLTagPropertySheet& Sheet() { return *m_sheet; }
    int Saves() const { return m_saves; }
    const std::string& SyncError() const { return m_syncError; }

private:
    static void OnSaved(int bApply, void* pContext) {
        auto* run = static_cast<SheetRun*>(pContext);
        ++run->m_saves;
        run->SyncInnerText();
        if (run->m_afterWrite)
            run->m_afterWrite();
    }
    static int OnAboutToSave(int bApply, void* pContext) { return TRUE; }

    // The sheet's inner text is its own copy in the source view; the editor
    // puts it into the page when it changed.
    void SyncInnerText() {
        if (m_options.design)
            return;
        std::string inner = static_cast<LPCTSTR>(m_sheet->GetInnerText());
        if (inner == m_innerText)
            return;
        if (!m_page.Doc().Tree().replaceContent(m_page.Node(), inner)) {
            m_syncError = "the element's content could not be replaced";
            return;
        }
        m_innerText = std::move(inner);
    }

    const Options& m_options;
    OpenedPage& m_page;
    ElementHandles m_handles;
    std::unique_ptr<CHTMLTagPropertySheet> m_sheet;
    std::string m_innerText;
    std::string m_syncError;
    std::function<void()> m_afterWrite;
    int m_saves = 0;
};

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
    if (auto failure = page.Open(options)) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
    SheetRun run(options, page);
    if (auto failure = run.Build()) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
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
    if (auto failure = run.DoModal(result)) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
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
        PrintFailure({kExitFileError, error});
        return kExitFileError;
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
    if (auto failure = page.Open(options)) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
    SheetRun run(options, page);
    if (auto failure = run.Build()) {
        PrintFailure(*failure);
        return failure->exitCode;
    }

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
        if (auto failure = run.DoModal(result)) {
            PrintFailure(*failure);
            return failure->exitCode;
        }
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
        failure = page.Save(options);
        if (!failure)
            transcript.SetSaved(options.page);
    }

    std::string text = options.json ? DumpJson(transcript.ToJson()) + "\n" : transcript.ToText();
    if (!WriteOutput(options, text, error)) {
        PrintFailure({kExitFileError, error});
        return kExitFileError;
    }
    if (failure) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
    return kExitOk;
}

int RunEdit(const Options& options) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string reason;
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        reason = "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#ifdef TAGPROPS_HAVE_WINDOW_DISPLAY
    std::unique_ptr<mfc::Display> display = reason.empty() ? CreateWindowDisplay(reason) : nullptr;
#else
    std::unique_ptr<mfc::Display> display;
    if (reason.empty())
        reason = "this build of tagprops has no window display";
#endif
    if (!display) {
        PrintFailure({kExitUsageError, "tagprops edit: " + reason +
                                           ".\nUse 'tagprops show' to print the sheet, or "
                                           "'tagprops run --script FILE' to drive it with a script."});
        return kExitUsageError;
    }

    OpenedPage page;
    if (auto failure = page.Open(options)) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
    SheetRun run(options, page);
    if (auto failure = run.Build()) {
        PrintFailure(*failure);
        return failure->exitCode;
    }
    // OK and Apply save the page, each time the sheet wrote to it.
    std::optional<Failure> saveFailure;
    std::string lastSaved = page.Doc().CurrentText();
    run.SetAfterWrite([&] {
        if (page.Doc().CurrentText() == lastSaved)
            return;
        if (auto failure = page.Save(options)) {
            saveFailure = failure;
            PrintFailure(*failure);
            return;
        }
        lastSaved = page.Doc().CurrentText();
        std::cout << "saved: " << options.page << std::endl;
    });
    int result = IDCANCEL;
    {
        mfc::DisplayScope scope(*display);
        if (auto failure = run.DoModal(result)) {
            PrintFailure(*failure);
            return failure->exitCode;
        }
    }
    std::cout << "result: " << (result == IDOK ? "OK" : "Cancel") << std::endl;
    return saveFailure ? saveFailure->exitCode : kExitOk;
}

} // namespace

int RunProgram(const Options& options) {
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
