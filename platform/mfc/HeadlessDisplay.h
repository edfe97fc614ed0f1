#pragma once
// The headless display: text measured with fixed metrics (6 x 13 pixels per
// character), input taken from an action source (the program's script), message
// boxes and choosers answered from queues (the default button, or cancel, when
// the queue is empty), and every one of them recorded.

#include "platform/mfc/Display.h"
#include "platform/mfc/UserInput.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mfc {

// How an action names a control: dialog item N of the active page (or of the
// open modal dialog), the control that follows a static text, or a sheet button.
struct ControlRef {
    // OnlyGrid: the one grid of the active tab or dialog.
    enum class Kind { Id, Label, OK, Cancel, Apply, Help, OnlyGrid };
    Kind kind = Kind::Id;
    int id = 0;
    std::string label;
    static ControlRef ById(int id) { return {Kind::Id, id, {}}; }
    static ControlRef ByLabel(std::string label) { return {Kind::Label, 0, std::move(label)}; }
    static ControlRef OnlyGrid() { return {Kind::OnlyGrid, 0, {}}; }
};
// "#1005", "\"Width\"", "OK", ...
std::string Describe(const ControlRef& ref);

enum class GridVerb { Edit, Choose, Browse, Add, Delete, Up, Down, Select };

// One input of the script.
struct Action {
    enum class Kind {
        SetText, // type `text` into `control`
        Choose,  // pick `text`, or item `index` when index >= 0
        Check,   // click `control` until it shows `check`
        Click,
        Focus,
        Tab,    // activate the tab captioned `text`, or tab `index` when index >= 0
        Grid,   // `gridVerb` on `control` at `row`, `column` with `text`
        Answer, // queue `answer` (IDYES, IDNO, IDOK, IDCANCEL) for the next message box
        Pick,   // queue `text` (or cancel when `cancel`) for the next chooser
    };
    Kind kind = Kind::Click;
    ControlRef control;
    std::string text;
    int index = -1;
    CheckState check = CheckState::On;
    GridVerb gridVerb = GridVerb::Select;
    int row = 0;
    int column = 0;
    int answer = IDOK;
    bool cancel = false;
    int line = 0; // where it came from, for error reports
};

// The program's script engine: the next action, or nothing at the end of input.
class ActionSource {
public:
    virtual ~ActionSource() = default;
    virtual std::optional<Action> NextAction() = 0;
};

// A list of actions, for tests.
class ActionQueue : public ActionSource {
public:
    ActionQueue() = default;
    ActionQueue(std::initializer_list<Action> actions) : m_actions(actions) {}
    void Add(Action action) { m_actions.push_back(std::move(action)); }
    std::optional<Action> NextAction() override;
    std::size_t Remaining() const { return m_actions.size(); }

private:
    std::deque<Action> m_actions;
};

// Implemented by grid controls so that scripts can drive their cells and buttons,
// and displays can show the grid's focused cell and its entry row.
class IGridAutomation {
public:
    virtual ~IGridAutomation() = default;
    virtual InputResult AutomateGrid(GridVerb verb, int row, int column, const std::string& text) = 0;
    // The column of the focused cell (in the focused row).
    virtual int FocusedColumn() const { return 0; }
    // The row into which a new row is typed, or -1; a display greys its hint there.
    virtual int EntryRow() const { return -1; }
    virtual std::string EntryRowHint() const { return {}; }
};

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT style = MB_OK;
    int answer = IDOK;
    bool queued = false; // answered from the queue rather than by the default button
};

struct ChooserRecord {
    ChooserRequest request;
    ChooserAnswer answer;
};

struct HelpRecord {
    std::string topic;
};

// An action that could not be carried out: the script's error.
struct ActionFailure {
    int line = 0;
    std::string reason;
};

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay() = default;
    explicit HeadlessDisplay(ActionSource& source) : m_source(&source) {}

    static constexpr int kCharWidth = 6;
    static constexpr int kLineHeight = 13;

    void SetActionSource(ActionSource* source) { m_source = source; }

    SIZE MeasureText(std::string_view text, const FontSpec& font, UINT format, int wrapWidth) override;
    FontMetrics GetFontMetrics(const FontSpec& font) override;
    int GetSystemMetrics(int index) override;
    InputWait WaitForInput(HWND modalWindow) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    ChooserAnswer Choose(const ChooserRequest& request) override;
    void ShowHelp(HWND owner, const std::string& topic) override;

    // Answers for the next message boxes and choosers (nullopt: cancel).
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    void QueuePick(std::optional<std::string> text) { m_picks.push_back(std::move(text)); }

    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<ChooserRecord>& Choosers() const { return m_choosers; }
    const std::vector<HelpRecord>& HelpRequests() const { return m_help; }
    // Called for every message box as it is shown (the program's transcript).
    void SetMessageBoxListener(std::function<void(const MessageBoxRecord&)> listener) {
        m_messageBoxListener = std::move(listener);
    }

    // Set when an action was refused; from then on input ends (every modal loop cancels).
    const std::optional<ActionFailure>& Failure() const { return m_failure; }

    // Carries out one action on the innermost modal window, as a user would.
    InputResult Perform(const Action& action);
    // The control an action names, in the innermost modal window; nullptr with a reason.
    HWND ResolveControl(const ControlRef& ref, std::string& reason) const;
    HWND ResolveLabel(HWND container, const std::string& label, std::string& reason) const;
    HWND ResolveOnlyGrid(HWND container, std::string& reason) const;

private:
    ActionSource* m_source = nullptr;
    std::deque<int> m_answers;
    std::deque<std::optional<std::string>> m_picks;
    std::vector<MessageBoxRecord> m_messageBoxes;
    std::vector<ChooserRecord> m_choosers;
    std::vector<HelpRecord> m_help;
    std::function<void(const MessageBoxRecord&)> m_messageBoxListener;
    std::optional<ActionFailure> m_failure;
    int m_lastLine = 0;
};

} // namespace mfc
