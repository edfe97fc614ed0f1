// The editable grid in a dialog, driven as a script drives it: the entry row,
// in-cell editing, the buttons, the initial state, and the tab control with
// disabled tabs.

#include "host/ui/GridBrowseEdit.h"
#include "host/ui/SimpleGrid.h"
#include "host/ui/TabCtrlEx.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ResourceModule.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The dialog template, DDX_Control and the scripted actions all find the grid by this id. The Add
// button is reached at kGridId + kGridAddButtonOffset.
constexpr int kGridId = 1004;

// A modal dialog with a list view as its only template item, filled with the rows a=1 and b=2 and
// an entry row. The grid object belongs to the caller and outlives the dialog, but its window does
// not outlive DoModal, so the rows are read while the dialog is still running.
class GridDialog : public CDialog {
public:
    // Runs before CDialog::OnCancel ends the dialog, while the list still has its rows. It may
    // stay empty.
    std::function<void()> onCancel;

    explicit GridDialog(CSimpleGrid& grid) : m_grid(grid) {
        m_template.caption = "Grid";
        m_template.style = WS_POPUP | WS_CAPTION;
        m_template.cx = 200;
        m_template.cy = 150;
        mfc::DialogItemTemplate list;
        list.id = kGridId;
        list.windowClass = "SysListView32";
        // LVS_REPORT is the list view mode with columns, which the Name and Value cells depend on.
        list.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT;
        list.x = 5;
        list.y = 5;
        list.cx = 190;
        list.cy = 120;
        m_template.items.push_back(list);
        // SetTemplate is given the address of a member, so the template lives as long as the
        // dialog that uses it.
        SetTemplate(&m_template);
    }

protected:
    void OnCancel() override {
        if (onCancel)
            onCancel();
        CDialog::OnCancel();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kGridId, m_grid);
    }
    BOOL OnInitDialog() override {
        // The base call runs DoDataExchange, which attaches m_grid to the list window. The grid
        // has no window before that, so the columns and rows have to come after it.
        CDialog::OnInitDialog();
        m_grid.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        m_grid.InsertColumn(1, "Value", LVCFMT_LEFT, 100);
        m_grid.InsertItem(0, "a");
        m_grid.SetItemText(0, 1, "1");
        m_grid.InsertItem(1, "b");
        m_grid.SetItemText(1, 1, "2");
        // The entry row follows the two filled rows, so it starts as row 2, the index the cases
        // use for it. GetItemCount does not include it: an untouched grid reads back as two rows.
        m_grid.AddEmptyItem(0, FALSE);
        // The state IsModified compares with. It is saved after the rows are filled, so an
        // untouched grid counts as unmodified, and so does one whose "2" was edited to "3" and
        // back to "2".
        m_grid.SaveInitialState();
        m_grid.RecalcLayout(-1);
        return TRUE;
    }

private:
    CSimpleGrid& m_grid;
    mfc::DialogTemplate m_template;
};

// Runs the dialog with the actions, checking the grid after the last one.
struct GridRun {
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN, 0u};
    std::vector<std::string> rows;
    bool modified = false;
    // Holds at most one entry, the reason the display gave when it could not carry out an action.
    std::vector<std::string> refusals;

    // The whole run happens in the constructor. The source hands out the actions in order and then
    // nullopt, which ends the dialog through OnCancel; Capture reads the grid at that point, so
    // the results are complete once the object exists.
    explicit GridRun(std::vector<mfc::Action> actions) {
        struct Source : mfc::ActionSource {
            GridRun* run;
            std::vector<mfc::Action> actions;
            std::size_t next = 0;
            std::optional<mfc::Action> NextAction() override {
                if (next < actions.size())
                    return actions[next++];
                return std::nullopt;
            }
        } source;
        source.run = this;
        source.actions = std::move(actions);
        // Declaration order matters here: the dialog is destroyed first, then the scope, then the
        // display, and the source they draw on goes last.
        mfc::HeadlessDisplay display(source);
        mfc::DisplayScope scope(display);
        GridDialog dialog(grid);
        dialog.onCancel = [this] { Capture(); };
        dialog.DoModal();
        if (display.Failure())
            refusals.push_back(display.Failure()->reason);
    }
    // Appends to rows without clearing them, so it is meant to run once for each GridRun. An empty
    // value leaves nothing after the sign: the row added with only a name reads "n=".
    void Capture() {
        for (int row = 0; row < grid.GetItemCount(); ++row)
            rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                           std::string(grid.GetItemText(row, 1)));
        modified = grid.IsModified() != FALSE;
    }
};

// Builds an action addressed to the grid by its id. Verbs that need no cell or text, such as Add,
// are left with the defaults.
mfc::Action GridAction(mfc::GridVerb verb, int row = 0, int column = 0, std::string text = {}) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Grid;
    a.control = mfc::ControlRef::ById(kGridId);
    a.gridVerb = verb;
    a.row = row;
    a.column = column;
    a.text = std::move(text);
    return a;
}

using mfc::GridVerb;
using Rows = std::vector<std::string>;

struct GridCase {
    const char* what;
    std::vector<mfc::Action> actions;
    Rows expected;
    bool modified;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GridCase. A failure then names the case instead of printing the bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.what;
}

// Rows 0 and 1 are a and b, and row 2 is the entry row. Text typed there turns it into a real row
// at the same index, so the second edit of row 2 reaches the row the first one made: "c", then
// "3", gives c=3. An empty text makes no row and leaves the grid unmodified.
const GridCase kCases[] = {
    {"untouched", {}, {"a=1", "b=2"}, false},
    {"a cell edited", {GridAction(GridVerb::Edit, 1, 1, "20")}, {"a=1", "b=20"}, true},
    {"a cell edited back to its value",
     {GridAction(GridVerb::Edit, 1, 1, "3"), GridAction(GridVerb::Edit, 1, 1, "2")},
     {"a=1", "b=2"},
     false},
    {"typing into the entry row adds a row",
     {GridAction(GridVerb::Edit, 2, 0, "c"), GridAction(GridVerb::Edit, 2, 1, "3")},
     {"a=1", "b=2", "c=3"},
     true},
    {"nothing typed into the entry row adds nothing",
     {GridAction(GridVerb::Edit, 2, 0, "")},
     {"a=1", "b=2"},
     false},
    {"the add button opens the entry row",
     {GridAction(GridVerb::Add), GridAction(GridVerb::Edit, 2, 0, "n")},
     {"a=1", "b=2", "n="},
     true},
    {"delete", {GridAction(GridVerb::Delete, 0)}, {"b=2"}, true},
    {"down", {GridAction(GridVerb::Down, 0)}, {"b=2", "a=1"}, true},
    {"up", {GridAction(GridVerb::Up, 1)}, {"b=2", "a=1"}, true},
};

class GridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTest, ChangesRowsAsAUserDoes) {
    const GridCase& c = GetParam();
    GridRun run(c.actions);
    // The refusal is checked first because a refused action would also explain wrong rows.
    // refusals[0] is read only when the vector has an entry.
    EXPECT_TRUE(run.refusals.empty()) << c.what << ": " << (run.refusals.empty() ? "" : run.refusals[0]);
    EXPECT_EQ(run.rows, c.expected) << c.what;
    EXPECT_EQ(run.modified, c.modified) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GridTest, ::testing::ValuesIn(kCases));

// Row 2 is the entry row and cannot be deleted, Up from row 0 and Down from row 1 would pass the
// ends of the two real rows, and row 7 does not exist. A new GridRun for each action ties the
// single refusal to that action and shows that the rows stayed as they were.
TEST(Grid, RefusesWhatAUserCannotReach) {
    for (auto action : {GridAction(GridVerb::Delete, 2), GridAction(GridVerb::Up, 0),
                        GridAction(GridVerb::Edit, 7, 0, "x"), GridAction(GridVerb::Down, 1)}) {
        GridRun run({action});
        EXPECT_EQ(run.refusals.size(), 1u);
        EXPECT_EQ(run.rows, (Rows{"a=1", "b=2"}));
    }
}

TEST(Grid, ButtonsFollowTheSelection) {
    bool deleteEnabled = true;
    bool upEnabled = true;
    struct Probe : mfc::ActionSource {
        std::function<void()> check;
        int step = 0;
        std::optional<mfc::Action> NextAction() override {
            // The first request selects row 0 and the second one looks at the buttons, so the
            // display has handled the selection by then. Row 0 can be deleted but has no row above
            // it to move past.
            if (step++ == 0)
                return GridAction(GridVerb::Select, 0);
            check();
            return std::nullopt;
        }
    } source;
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN, 0u};
    // Captures locals by reference, which works because the check is called only from within
    // DoModal below, while they all exist.
    source.check = [&] {
        deleteEnabled = grid.GetDeleteButton()->IsWindowEnabled() != FALSE;
        upEnabled = grid.GetUpButton()->IsWindowEnabled() != FALSE;
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    dialog.DoModal();
    EXPECT_TRUE(deleteEnabled);
    EXPECT_FALSE(upEnabled);
}

} // namespace

namespace {

// Types into the value of row a without pressing Return, then moves the focus to the Add button.
// By the next request the editor has to be gone and its text has to be in the cell.
TEST(Grid, LeavingTheCellEditorCommitsIt) {
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE, 0u};
    CString cell;
    bool editorClosed = false;
    struct Probe : mfc::ActionSource {
        std::function<std::optional<mfc::Action>()> step;
        std::optional<mfc::Action> NextAction() override { return step(); }
    } source;
    int stage = 0;
    // The return type has to be written out: one branch returns an Action and the other nullopt,
    // from which no common type can be deduced.
    source.step = [&]() -> std::optional<mfc::Action> {
        switch (stage++) {
        case 0: {
            grid.EditCell(0, 1);
            // TypeText leaves the editor open with its text not yet in the cell, so the commit has
            // to come from the focus change returned below.
            EXPECT_TRUE(mfc::TypeText(grid.GetCellEditor()->GetSafeHwnd(), "typed").ok);
            mfc::Action focus;
            focus.kind = mfc::Action::Kind::Focus;
            focus.control = mfc::ControlRef::ById(kGridId + kGridAddButtonOffset);
            return focus;
        }
        default:
            // Read before nullopt is returned, since that ends the dialog and takes the grid's
            // window with it.
            editorClosed = grid.GetCellEditor() == nullptr;
            cell = grid.GetItemText(0, 1);
            return std::nullopt;
        }
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    dialog.DoModal();
    EXPECT_FALSE(display.Failure().has_value());
    EXPECT_TRUE(editorClosed);
    EXPECT_STREQ(cell, "typed");
}

} // namespace

namespace {

// A person's keys and clicks on the grid, as the display delivers them.
using Step = std::function<void(CSimpleGrid&)>;

// Selects the cell and then sends the parent the NM_DBLCLK notification that a list view sends on
// a double click. EditCell is not called directly, so the grid's own handling of the notification
// is what opens the editor.
Step DoubleClick(int row, int column) {
    return [row, column](CSimpleGrid& grid) {
        // ASSERT macros return from the function they stand in, here the lambda. A failure
        // therefore ends this step but not the run, and a Step has to return void.
        ASSERT_TRUE(mfc::SelectListRow(grid.GetSafeHwnd(), row, column).ok);
        NMITEMACTIVATE activate;
        activate.hdr.hwndFrom = grid.GetSafeHwnd();
        activate.hdr.idFrom = kGridId;
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = row;
        activate.iSubItem = column;
        grid.GetParent()->SendMessage(WM_NOTIFY, kGridId, reinterpret_cast<LPARAM>(&activate));
    };
}
// Only selects the cell and opens no editor. The column matters all the same: F2 or a typed
// character afterwards edits the cell clicked last.
Step Click(int row, int column) {
    return [row, column](CSimpleGrid& grid) {
        ASSERT_TRUE(mfc::SelectListRow(grid.GetSafeHwnd(), row, column).ok);
    };
}
// The key goes to whatever has the focus, so the same step can act on the grid, on an open editor,
// on the browse button or in the chooser. The grid argument is ignored.
Step Key(UINT vk, bool shift = false) {
    return [vk, shift](CSimpleGrid&) { ASSERT_TRUE(mfc::PressKey(vk, shift).ok); };
}
Step Char(char c) {
    // The cast keeps a character above 127 from being sign-extended where char is signed: the byte
    // 0xE4 arrives as 228 and not as a huge WPARAM.
    return [c](CSimpleGrid&) { ::SendMessage(::GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 0); };
}
// The text replaces what the focused edit held when it was opened: "20" typed over the "2" of row
// b gives "20", not "220".
Step Type(std::string text) {
    return [text](CSimpleGrid&) { ASSERT_TRUE(mfc::TypeText(::GetFocus(), text).ok); };
}

struct KeyCase {
    const char* what;
    std::vector<Step> steps;
    Rows expected;
    // Where the focus is after the steps: "editor R C", "grid" or a button's text.
    // The rows are read after an open editor is committed.
    std::string focus;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

// Names the focus in the form the case tables use. The editor is compared first, by its own
// window; a focus that is neither there nor on the grid is reported by its window text, which
// gives "&Add" for the Add button.
std::string FocusOf(CSimpleGrid& grid) {
    HWND focus = ::GetFocus();
    if (grid.GetCellEditor() && focus == grid.GetCellEditor()->GetSafeHwnd())
        return "editor " + std::to_string(grid.GetEditRow()) + " " + std::to_string(grid.GetEditColumn());
    if (focus == grid.GetSafeHwnd())
        return "grid";
    return mfc::WindowText(focus);
}

// The action a step leaves for the display to perform, when it has one: the
// chooser's OK or Cancel, so that its modal loop sees it end.
std::optional<mfc::Action> g_then;

struct StepsRun {
    std::size_t ran = 0; // steps run, plus one for the end of the input
    Rows rows;           // name=value of every row, read after an open editor is committed
    std::string focus;   // where the focus was after the last step
};

// Runs the steps on the grid in its dialog, one input at a time with the
// display idle in between, as between a person's key presses.
StepsRun RunSteps(CSimpleGrid& grid, const std::vector<Step>& steps) {
    StepsRun run;
    struct Probe : mfc::ActionSource {
        std::function<std::optional<mfc::Action>()> step;
        std::optional<mfc::Action> NextAction() override { return step(); }
    } source;
    source.step = [&]() -> std::optional<mfc::Action> {
        // run.ran is raised before the step's body runs, because a step that opens a chooser
        // re-enters this lambda from the chooser's modal loop. With the steps ClickBrowse,
        // ChooseInDialog, PressInChooser, the last two run while ClickBrowse has not returned yet,
        // and the raised index keeps it from being run again.
        if (run.ran < steps.size()) {
            // A step may open the chooser: its dialog asks for the next steps.
            steps[run.ran++](grid);
            // The exchange empties g_then as it reads it, so a click is handed out once, to the
            // loop that asked for this step.
            if (std::optional<mfc::Action> then = std::exchange(g_then, std::nullopt))
                return then;
            // Returning nullopt would end the dialog, so a step that leaves no action of its own
            // answers with an Action that has only its kind set.
            mfc::Action idle;
            idle.kind = mfc::Action::Kind::Answer;
            return idle;
        }
        // Counts the end of the input as well. After three steps run.ran is 4; if the third one
        // had closed the dialog it would have stayed at 3, which the check after DoModal reports.
        ++run.ran;
        // The focus has to be read before EndEdit, which closes the editor and would turn "editor
        // 1 0" into something else.
        run.focus = FocusOf(grid);
        // What an open editor holds counts as typed: leaving it would commit it.
        grid.EndEdit(TRUE);
        for (int row = 0; row < grid.GetItemCount(); ++row)
            run.rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                               std::string(grid.GetItemText(row, 1)));
        return std::nullopt;
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "only the end of the input closes the dialog";
    // GoogleTest evaluates the streamed message only when the expectation fails, so reason is read
    // only when there is a failure.
    EXPECT_FALSE(display.Failure().has_value()) << display.Failure()->reason;
    EXPECT_EQ(run.ran, steps.size() + 1) << "the dialog stayed open for every step";
    return run;
}

// Several cases stop with an editor still open, whose text RunSteps commits before it reads the
// rows. In the Tab case "A" and "10" are committed by the Tabs and "B" by that last EndEdit, while
// the focus was still "editor 1 0". In the entry row case "c" and "3" fill row 2, so the new entry
// row, and the editor in it, is row 3.
const KeyCase kKeyCases[] = {
    {"a double click on a value edits that value, Return commits without closing the dialog",
     {DoubleClick(1, 1), Type("20"), Key(VK_RETURN)},
     {"a=1", "b=20"},
     "grid"},
    {"a double click on a name edits the name", {DoubleClick(1, 0), Type("c")}, {"a=1", "c=2"}, "editor 1 0"},
    {"F2 edits the cell last clicked",
     {Click(0, 1), Key(VK_F2), Type("9"), Key(VK_RETURN)},
     {"a=9", "b=2"},
     "grid"},
    {"a typed character starts editing the focused cell with it",
     {Click(0, 0), Char('z'), Key(VK_RETURN)},
     {"z=1", "b=2"},
     "grid"},
    {"Tab goes name, value, next row's name; each editor commits",
     {DoubleClick(0, 0), Type("A"), Key(VK_TAB), Type("10"), Key(VK_TAB), Type("B")},
     {"A=10", "B=2"},
     "editor 1 0"},
    {"Shift+Tab goes back to the previous row's value",
     {DoubleClick(1, 0), Key(VK_TAB, true), Type("5")},
     {"a=5", "b=2"},
     "editor 0 1"},
    {"Tab through the entry row adds a row and a new entry row",
     {DoubleClick(2, 0), Type("c"), Key(VK_TAB), Type("3"), Key(VK_TAB)},
     {"a=1", "b=2", "c=3"},
     "editor 3 0"},
    {"Tab past the last cell leaves the grid", {DoubleClick(2, 1), Key(VK_TAB)}, {"a=1", "b=2"}, "&Add"},
    {"Escape cancels the edit only", {DoubleClick(0, 1), Type("x"), Key(VK_ESCAPE)}, {"a=1", "b=2"}, "grid"},
};

class GridKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeyTest, EditsTheCellAPersonMeans) {
    const KeyCase& c = GetParam();
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE, 0u};
    const StepsRun run = RunSteps(grid, c.steps);
    EXPECT_EQ(run.rows, c.expected);
    EXPECT_EQ(run.focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest, ::testing::ValuesIn(kKeyCases));

TEST(Grid, TheEntryRowHasAHintForTheDisplay) {
    CSimpleGrid grid{GRID_BUTTON_ADD, 0u};
    // Starts at a value the test does not accept, so the expectation fails if the check never ran.
    // With two filled rows the entry row has index 2.
    int entryRow = -2;
    struct Probe : mfc::ActionSource {
        std::function<void()> check;
        std::optional<mfc::Action> NextAction() override {
            check();
            return std::nullopt;
        }
    } source;
    source.check = [&] { entryRow = grid.EntryRow(); };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    dialog.DoModal();
    EXPECT_EQ(entryRow, 2);
    EXPECT_FALSE(grid.EntryRowHint().empty());
}

} // namespace

namespace {

// A list column whose editor is a drop-down combo box: the focus is in its
// edit part, and Return and Tab still belong to the grid.
class DropDownGrid : public CSimpleGrid {
public:
    DropDownGrid() : CSimpleGrid(GRID_BUTTON_ADD, 0u) {}
    int GetColType(int nColumn) override { return nColumn == 1 ? GRID_COL_COMBO : GRID_COL_EDIT; }
    // A CBS_DROPDOWN combo box has an edit child that takes the focus, so the keys arrive one
    // window deeper than the editor the grid created.
    DWORD GetComboboxStyle(int) override { return CBS_DROPDOWN; }
};

TEST(Grid, ReturnAndTabInADropDownEditorBelongToTheGrid) {
    DropDownGrid grid;
    Rows rows;
    std::string focus;
    int stage = 0;
    struct Probe : mfc::ActionSource {
        std::function<std::optional<mfc::Action>()> step;
        std::optional<mfc::Action> NextAction() override { return step(); }
    } source;
    source.step = [&]() -> std::optional<mfc::Action> {
        switch (stage++) {
        case 0:
            // The Step functions are called directly, without RunSteps, and all four inputs are
            // sent within a single request of the display.
            DoubleClick(0, 1)(grid);
            Type("typed")(grid);
            Key(VK_TAB)(grid);
            // Tab has moved on to the name in row 1, which has a plain edit, so FocusOf recognises
            // the editor. It compares with the editor's own window and would not match the edit
            // part of a combo box.
            focus = FocusOf(grid);
            Key(VK_RETURN)(grid);
            break;
        default:
            for (int row = 0; row < grid.GetItemCount(); ++row)
                rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                               std::string(grid.GetItemText(row, 1)));
            return std::nullopt;
        }
        mfc::Action idle;
        idle.kind = mfc::Action::Kind::Answer;
        return idle;
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Return in the editor did not press OK";
    EXPECT_EQ(focus, "editor 1 0");
    EXPECT_EQ(rows, (Rows{"a=typed", "b=2"}));
}

} // namespace

namespace {

// A small chooser: an edit with the current text, OK and Cancel.
class ChooserDialog : public CDialog {
public:
    static constexpr int kEditId = 100;
    // Goes in as the initial text and comes out as the edit's text after OK. After Cancel it still
    // has the initial text, since only OnOK reads the edit.
    CString text;

    explicit ChooserDialog(const CString& initial) : text(initial) {
        m_template.caption = "Choose";
        m_template.style = WS_POPUP | WS_CAPTION;
        m_template.cx = 120;
        m_template.cy = 50;
        auto item = [this](int id, const char* windowClass, const char* caption, std::uint32_t style, int x) {
            mfc::DialogItemTemplate control;
            control.id = id;
            control.windowClass = windowClass;
            control.text = caption;
            control.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
            control.x = x;
            control.y = 5;
            control.cx = 35;
            control.cy = 14;
            m_template.items.push_back(control);
        };
        // Template order is tab order, and OnInitDialog returning TRUE puts the focus on the first
        // tab stop. The edit has to come first for ChooseInDialog to type into it.
        item(kEditId, mfc::kEditClass, "", WS_BORDER | ES_AUTOHSCROLL, 5);
        item(IDOK, mfc::kButtonClass, "OK", BS_DEFPUSHBUTTON, 42);
        item(IDCANCEL, mfc::kButtonClass, "Cancel", BS_PUSHBUTTON, 80);
        SetTemplate(&m_template);
    }

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(kEditId, text);
        return TRUE;
    }
    void OnOK() override {
        // Read before the base call, which ends the dialog.
        GetDlgItemText(kEditId, text);
        CDialog::OnOK();
    }

private:
    mfc::DialogTemplate m_template;
};

// The value column browses. With a callback (as the component and URL cells
// have) the edit stays open while its chooser runs; without one the grid's
// own OnBrowseCell runs the chooser (as the directive cells do).
class BrowseGrid : public CSimpleGrid {
public:
    explicit BrowseGrid(bool withCallback)
        : CSimpleGrid(GRID_BUTTON_ADD | GRID_BUTTON_DELETE, 0u), m_withCallback(withCallback) {}

    // Counts the choosers opened, whichever of the two routes opened them.
    int browses = 0;

    int GetColType(int nColumn) override { return nColumn == 1 ? GRID_COL_BROWSE : GRID_COL_EDIT; }
    // The base class creates the editor, and the callback is set only on a browse edit; the plain
    // edit of column 0 fails the cast. The context is passed as a BrowseGrid pointer, the very
    // type Choose casts it back to.
    std::unique_ptr<CWnd> NewGridCtrlEx(int nRow, int nColumn) override {
        std::unique_ptr<CWnd> editor = CSimpleGrid::NewGridCtrlEx(nRow, nColumn);
        if (auto* browse = dynamic_cast<CGridBrowseEdit*>(editor.get()); browse && m_withCallback)
            browse->SetBrowseCallback(&Choose, this);
        return editor;
    }

protected:
    // The text comes in as the cell's current text and goes out as the chosen one. After Cancel it
    // is left as it came, and the result is TRUE all the same.
    BOOL OnBrowseCell(int, int, CString& text) override {
        ++browses;
        ChooserDialog dialog(text);
        if (dialog.DoModal() == IDOK)
            text = dialog.text;
        return TRUE;
    }

private:
    // Static, because it is passed as a plain function pointer; the grid comes back through
    // pContext. It returns 1 after OK with the new text, and 2 otherwise without touching the
    // text, so what was typed before a cancelled browse survives.
    static int Choose(CGridBrowseEdit*, CString& text, void* pContext) {
        auto* grid = static_cast<BrowseGrid*>(pContext);
        ++grid->browses;
        ChooserDialog dialog(text);
        if (dialog.DoModal() != IDOK)
            return 2;
        text = dialog.text;
        return 1;
    }

    bool m_withCallback;
};

// Null when no editor is open, and also when the open one has no browse button. A caller that must
// tell the two apart has to look at GetCellEditor as well.
CButton* BrowseButtonOf(CSimpleGrid& grid) {
    auto* browse = dynamic_cast<CGridBrowseEdit*>(grid.GetCellEditor());
    return browse ? browse->GetBrowseButton() : nullptr;
}

// When the click opens a chooser, this step does not return until the chooser has closed. The
// steps that follow it in a case run inside the chooser's loop.
Step ClickBrowse() {
    return [](CSimpleGrid& grid) {
        CButton* button = BrowseButtonOf(grid);
        ASSERT_NE(button, nullptr) << "the cell's editor has a browse button";
        ASSERT_TRUE(mfc::Click(button->GetSafeHwnd()).ok);
    };
}
Step FocusBrowse() {
    return [](CSimpleGrid& grid) {
        CButton* button = BrowseButtonOf(grid);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(mfc::Focus(button->GetSafeHwnd()).ok);
        EXPECT_NE(grid.GetCellEditor(), nullptr) << "the focus on the edit's own button keeps the edit";
    };
}
// The Add button belongs neither to the edit nor to its browse button, so moving the focus there
// counts as leaving the cell and commits it.
Step FocusAddButton() {
    return [](CSimpleGrid& grid) { ASSERT_TRUE(mfc::Focus(grid.GetAddButton()->GetSafeHwnd()).ok); };
}
// Alt has its own step because it changes the meaning of keys: Alt+Down browses and Down alone
// does not, while F4 browses and Alt+F4 does not.
Step AltKey(UINT vk) {
    return [vk](CSimpleGrid&) { ASSERT_TRUE(mfc::PressKey(vk, false, false, true).ok); };
}
// Does not click by itself. Whoever calls the step has to take the click out of g_then and return
// it from the same request, or it would be left for a later one.
Step PressInChooser(int id) {
    return [id](CSimpleGrid&) {
        mfc::Action click;
        click.kind = mfc::Action::Kind::Click;
        click.control = mfc::ControlRef::ById(id);
        g_then = click;
    };
}

// The chooser's edit has the focus when it opens: the text replaces its own.
Step ChooseInDialog(std::string text) {
    return [text](CSimpleGrid&) {
        // Without an open chooser the focus would be in the grid's dialog and the text would land
        // there. The parent's caption tells the two dialogs apart.
        ASSERT_STREQ(mfc::WindowText(::GetParent(::GetFocus())).c_str(), "Choose") << "the chooser is open";
        ASSERT_TRUE(mfc::TypeText(::GetFocus(), text).ok);
    };
}

struct BrowseCase {
    const char* what;
    bool withCallback;
    std::vector<Step> steps;
    Rows expected;
    std::string focus;
    // How many choosers the steps open; 0 marks the cases where a key or a focus change must not
    // browse.
    int browses;
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.what;
}

// With a callback the chosen text goes into the edit, which stays open, so the focus ends at
// "editor 0 1" and Escape can still drop the text: "gone" is chosen, yet the cell keeps 1. Without
// one the edit is over once the chooser opens, the text goes straight into the cell and the focus
// ends on "grid".
const BrowseCase kBrowseCases[] = {
    {"a click on the button opens the chooser; OK puts its text into the edit, which keeps the focus",
     true,
     {Click(0, 1), Key(VK_F2), ClickBrowse(), ChooseInDialog("x.gif"), PressInChooser(IDOK)},
     {"a=x.gif", "b=2"},
     "editor 0 1",
     1},
    {"F4 in the edit opens the chooser",
     true,
     {Click(1, 1), Key(VK_F2), Key(VK_F4), ChooseInDialog("f4"), PressInChooser(IDOK)},
     {"a=1", "b=f4"},
     "editor 1 1",
     1},
    {"Alt+Down in the edit opens the chooser",
     true,
     {Click(1, 1), Key(VK_F2), AltKey(VK_DOWN), ChooseInDialog("down"), PressInChooser(IDOK)},
     {"a=1", "b=down"},
     "editor 1 1",
     1},
    {"Down alone and Alt+F4 are no browse",
     true,
     {DoubleClick(0, 1), Key(VK_DOWN), AltKey(VK_F4)},
     {"a=1", "b=2"},
     "editor 0 1",
     0},
    {"Cancel in the chooser leaves what was typed",
     true,
     {DoubleClick(0, 1), Type("typed"), ClickBrowse(), ChooseInDialog("lost"), PressInChooser(IDCANCEL)},
     {"a=typed", "b=2"},
     "editor 0 1",
     1},
    {"the edit stays usable after a browse: Return commits, the sheet stays open",
     true,
     {DoubleClick(0, 1), ClickBrowse(), ChooseInDialog("kept"), PressInChooser(IDOK), Key(VK_RETURN)},
     {"a=kept", "b=2"},
     "grid",
     1},
    {"Escape after a browse cancels the edit: the cell keeps its text",
     true,
     {DoubleClick(0, 1), ClickBrowse(), ChooseInDialog("gone"), PressInChooser(IDOK), Key(VK_ESCAPE)},
     {"a=1", "b=2"},
     "grid",
     1},
    {"Tab on the focused button moves on as in the edit",
     true,
     {DoubleClick(0, 1), Type("t"), FocusBrowse(), Key(VK_TAB)},
     {"a=t", "b=2"},
     "editor 1 0",
     0},
    {"F4 on the focused button browses too",
     true,
     {DoubleClick(0, 1), FocusBrowse(), Key(VK_F4), ChooseInDialog("b4"), PressInChooser(IDOK)},
     {"a=b4", "b=2"},
     "editor 0 1",
     1},
    {"leaving the button for another control commits the edit; the focus goes there",
     true,
     {DoubleClick(0, 1), Type("w"), FocusBrowse(), FocusAddButton()},
     {"a=w", "b=2"},
     "&Add",
     0},
    {"leaving the edit for another control commits it; the focus goes there",
     true,
     {DoubleClick(0, 1), Type("v"), FocusAddButton()},
     {"a=v", "b=2"},
     "&Add",
     0},
    {"the grid's own browse: the chooser's dialog ends the edit and the chosen text lands in the cell",
     false,
     {DoubleClick(1, 1), Type("typed"), ClickBrowse(), ChooseInDialog("own"), PressInChooser(IDOK)},
     {"a=1", "b=own"},
     "grid",
     1},
    {"the grid's own browse by F4",
     false,
     {DoubleClick(1, 1), Key(VK_F4), ChooseInDialog("own4"), PressInChooser(IDOK)},
     {"a=1", "b=own4"},
     "grid",
     1},
};

class GridBrowseTest : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(GridBrowseTest, TheBrowseButtonAndKeysBrowseTheCell) {
    const BrowseCase& c = GetParam();
    BrowseGrid grid(c.withCallback);
    const StepsRun run = RunSteps(grid, c.steps);
    EXPECT_EQ(run.rows, c.expected);
    EXPECT_EQ(run.focus, c.focus);
    EXPECT_EQ(grid.browses, c.browses);
}

INSTANTIATE_TEST_SUITE_P(Browse, GridBrowseTest, ::testing::ValuesIn(kBrowseCases));

// The button takes the right end of the cell, the edit the rest; other
// columns' editors have none.
TEST(GridBrowse, TheButtonFillsTheCellsRightEnd) {
    BrowseGrid grid(true);
    CRect cell;
    CRect edit;
    CRect button;
    bool visible = false;
    bool plainEditHasNone = false;
    struct Probe : mfc::ActionSource {
        std::function<void()> check;
        std::optional<mfc::Action> NextAction() override {
            check();
            return std::nullopt;
        }
    } source;
    source.check = [&] {
        grid.EditCell(0, 0);
        // Both conditions are needed, since BrowseButtonOf also returns null when no editor
        // opened.
        plainEditHasNone = BrowseButtonOf(grid) == nullptr && grid.GetCellEditor() != nullptr;
        grid.EditCell(1, 1);
        // LVIR_BOUNDS gives the rectangle of the whole row, so the cell is cut out of it by the
        // column widths. For a row starting at 0 with two columns 100 wide, the Value cell runs
        // from 100 to 200.
        grid.GetItemRect(1, &cell, LVIR_BOUNDS);
        cell.left += grid.GetColumnWidth(0);
        cell.right = cell.left + grid.GetColumnWidth(1);
        CButton* browse = BrowseButtonOf(grid);
        ASSERT_NE(browse, nullptr);
        ASSERT_EQ(browse->GetParent(), static_cast<CWnd*>(&grid)) << "the button lies in the grid";
        visible = browse->IsWindowVisible() != FALSE;
        EXPECT_STREQ(mfc::WindowText(browse->GetSafeHwnd()).c_str(), "...");
        // GetWindowRect gives screen coordinates and GetItemRect client ones, so the button and
        // the edit are converted before they are compared with the cell.
        browse->GetWindowRect(&button);
        grid.ScreenToClient(&button);
        grid.GetCellEditor()->GetWindowRect(&edit);
        grid.ScreenToClient(&edit);
        // The handle is kept because EndEdit takes the button away together with the editor, after
        // which the browse pointer must not be used. IsWindow can still be asked about the old
        // handle.
        const HWND hButton = browse->GetSafeHwnd();
        grid.EndEdit(FALSE);
        EXPECT_FALSE(::IsWindow(hButton)) << "the button goes with its edit";
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    dialog.DoModal();
    EXPECT_TRUE(plainEditHasNone);
    EXPECT_TRUE(visible);
    EXPECT_EQ(button.right, cell.right);
    EXPECT_EQ(button.top, cell.top);
    EXPECT_EQ(button.bottom, cell.bottom);
    EXPECT_EQ(button.Width(), cell.Height()) << "a square button";
    EXPECT_EQ(edit.left, cell.left);
    // The right edge of a rectangle is exclusive, so equal values mean that the edit and the
    // button touch without overlapping.
    EXPECT_EQ(edit.right, button.left) << "the edit gives up the room";
    EXPECT_EQ(edit.top, cell.top);
    EXPECT_EQ(edit.bottom, cell.bottom);
}

// The script's browse goes through the same path: the chooser's text lands in
// the cell, and Cancel changes nothing.
TEST(GridBrowse, TheScriptsBrowseLandsTheChosenTextOrNothing) {
    for (const bool ok : {true, false}) {
        BrowseGrid grid(true);
        Rows rows;
        int stage = 0;
        struct Probe : mfc::ActionSource {
            std::function<std::optional<mfc::Action>()> step;
            std::optional<mfc::Action> NextAction() override { return step(); }
        } source;
        source.step = [&]() -> std::optional<mfc::Action> {
            switch (stage++) {
            case 0:
                return GridAction(GridVerb::Browse, 0, 1);
            // The Browse action has opened the chooser, so this second request comes from the
            // chooser's own loop. The text is typed at once, and the click is returned for that
            // loop to perform.
            case 1:
                ChooseInDialog("script")(grid);
                PressInChooser(ok ? IDOK : IDCANCEL)(grid);
                return std::exchange(g_then, std::nullopt);
            default:
                for (int row = 0; row < grid.GetItemCount(); ++row)
                    rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                                   std::string(grid.GetItemText(row, 1)));
                return std::nullopt;
            }
            mfc::Action idle;
            idle.kind = mfc::Action::Kind::Answer;
            return idle;
        };
        mfc::HeadlessDisplay display(source);
        mfc::DisplayScope scope(display);
        GridDialog dialog(grid);
        dialog.DoModal();
        EXPECT_FALSE(display.Failure().has_value());
        EXPECT_EQ(rows, ok ? Rows({"a=script", "b=2"}) : Rows({"a=1", "b=2"}));
        // After a person's browse with a callback the edit stays open, but the scripted one has to
        // finish the edit itself.
        EXPECT_EQ(grid.GetCellEditor(), nullptr) << "the script's browse ends the edit";
    }
}

} // namespace
