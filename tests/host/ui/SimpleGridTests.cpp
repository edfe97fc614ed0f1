// The editable grid in a dialog, driven as a script drives it: the entry row,
// in-cell editing, the buttons, the initial state, and the tab control with
// disabled tabs.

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

constexpr int kGridId = 1004;

class GridDialog : public CDialog {
public:
    std::function<void()> onCancel;

    explicit GridDialog(CSimpleGrid& grid) : m_grid(grid) {
        m_template.caption = "Grid";
        m_template.style = WS_POPUP | WS_CAPTION;
        m_template.cx = 200;
        m_template.cy = 150;
        mfc::DialogItemTemplate list;
        list.id = kGridId;
        list.windowClass = "SysListView32";
        list.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT;
        list.x = 5;
        list.y = 5;
        list.cx = 190;
        list.cy = 120;
        m_template.items.push_back(list);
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
        CDialog::OnInitDialog();
        m_grid.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        m_grid.InsertColumn(1, "Value", LVCFMT_LEFT, 100);
        m_grid.InsertItem(0, "a");
        m_grid.SetItemText(0, 1, "1");
        m_grid.InsertItem(1, "b");
        m_grid.SetItemText(1, 1, "2");
        m_grid.AddEmptyItem(0, FALSE);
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
    std::vector<std::string> refusals;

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
        mfc::HeadlessDisplay display(source);
        mfc::DisplayScope scope(display);
        GridDialog dialog(grid);
        dialog.onCancel = [this] { Capture(); };
        dialog.DoModal();
        if (display.Failure())
            refusals.push_back(display.Failure()->reason);
    }
    void Capture() {
        for (int row = 0; row < grid.GetItemCount(); ++row)
            rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                           std::string(grid.GetItemText(row, 1)));
        modified = grid.IsModified() != FALSE;
    }
};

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

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.what;
}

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
    EXPECT_TRUE(run.refusals.empty()) << c.what << ": " << (run.refusals.empty() ? "" : run.refusals[0]);
    EXPECT_EQ(run.rows, c.expected) << c.what;
    EXPECT_EQ(run.modified, c.modified) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GridTest, ::testing::ValuesIn(kCases));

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
            if (step++ == 0)
                return GridAction(GridVerb::Select, 0);
            check();
            return std::nullopt;
        }
    } source;
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE | GRID_BUTTON_UPDOWN, 0u};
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

TEST(Grid, LeavingTheCellEditorCommitsIt) {
    CSimpleGrid grid{GRID_BUTTON_ADD | GRID_BUTTON_DELETE, 0u};
    CString cell;
    bool editorClosed = false;
    struct Probe : mfc::ActionSource {
        std::function<std::optional<mfc::Action>()> step;
        std::optional<mfc::Action> NextAction() override { return step(); }
    } source;
    int stage = 0;
    source.step = [&]() -> std::optional<mfc::Action> {
        switch (stage++) {
        case 0: {
            grid.EditCell(0, 1);
            EXPECT_TRUE(mfc::TypeText(grid.GetCellEditor()->GetSafeHwnd(), "typed").ok);
            mfc::Action focus;
            focus.kind = mfc::Action::Kind::Focus;
            focus.control = mfc::ControlRef::ById(kGridId + kGridAddButtonOffset);
            return focus;
        }
        default:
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

Step DoubleClick(int row, int column) {
    return [row, column](CSimpleGrid& grid) {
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
Step Click(int row, int column) {
    return [row, column](CSimpleGrid& grid) {
        ASSERT_TRUE(mfc::SelectListRow(grid.GetSafeHwnd(), row, column).ok);
    };
}
Step Key(UINT vk, bool shift = false) {
    return [vk, shift](CSimpleGrid&) { ASSERT_TRUE(mfc::PressKey(vk, shift).ok); };
}
Step Char(char c) {
    return [c](CSimpleGrid&) { ::SendMessage(::GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 0); };
}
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

std::string FocusOf(CSimpleGrid& grid) {
    HWND focus = ::GetFocus();
    if (grid.GetCellEditor() && focus == grid.GetCellEditor()->GetSafeHwnd())
        return "editor " + std::to_string(grid.GetEditRow()) + " " + std::to_string(grid.GetEditColumn());
    if (focus == grid.GetSafeHwnd())
        return "grid";
    return mfc::WindowText(focus);
}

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
    Rows rows;
    std::string focus;
    std::size_t ran = 0;
    struct Probe : mfc::ActionSource {
        std::function<std::optional<mfc::Action>()> step;
        std::optional<mfc::Action> NextAction() override { return step(); }
    } source;
    source.step = [&]() -> std::optional<mfc::Action> {
        if (ran < c.steps.size()) {
            c.steps[ran++](grid);
            // Idle between inputs, as between a person's key presses.
            mfc::Action idle;
            idle.kind = mfc::Action::Kind::Answer;
            return idle;
        }
        ++ran;
        focus = FocusOf(grid);
        // What an open editor holds counts as typed: leaving it would commit it.
        grid.EndEdit(TRUE);
        for (int row = 0; row < grid.GetItemCount(); ++row)
            rows.push_back(std::string(grid.GetItemText(row, 0)) + "=" +
                           std::string(grid.GetItemText(row, 1)));
        return std::nullopt;
    };
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    GridDialog dialog(grid);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "only the end of the input closes the dialog";
    EXPECT_EQ(ran, c.steps.size() + 1) << "the dialog stayed open for every step";
    EXPECT_EQ(rows, c.expected);
    EXPECT_EQ(focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest, ::testing::ValuesIn(kKeyCases));

TEST(Grid, TheEntryRowHasAHintForTheDisplay) {
    CSimpleGrid grid{GRID_BUTTON_ADD, 0u};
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
            DoubleClick(0, 1)(grid);
            Type("typed")(grid);
            Key(VK_TAB)(grid);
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
