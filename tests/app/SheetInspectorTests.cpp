// Drives a small stand-in property sheet through the headless display with
// scripts, and checks what the snapshot reads back from the window model.

#include "app/ScriptActionSource.h"
#include "app/ScriptParser.h"
#include "app/SheetInspector.h"
#include "app/SheetReport.h"
#include "app/ShowActionSource.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/ResourceModule.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

mfc::DialogItemTemplate Item(int id, const char* windowClass, const char* text, DWORD style, int y) {
    mfc::DialogItemTemplate item;
    item.id = id;
    item.windowClass = windowClass;
    item.text = text;
    // Every control is a visible child, so callers pass only the styles that set theirs apart.
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = 7;
    item.y = y;
    item.cx = 100;
    item.cy = 12;
    return item;
}

mfc::DialogTemplate SizeTemplate() {
    mfc::DialogTemplate page;
    page.caption = "Size";
    page.style = WS_CHILD | WS_CAPTION;
    page.cx = 200;
    page.cy = 100;
    // The order matters: a static labels the control that follows it, which is how scripts can say
    // "Width" for 1001 and "Units" for 1002. The check box goes by its own text. The disabled edit
    // 1004 is there to be refused, and is addressed by id.
    page.items = {Item(-1, "STATIC", "&Width:", 0, 7),
                  Item(1001, "EDIT", "", WS_TABSTOP | WS_BORDER, 7),
                  Item(-1, "STATIC", "Units:", 0, 22),
                  Item(1002, "COMBOBOX", "", WS_TABSTOP | CBS_DROPDOWNLIST, 22),
                  Item(1003, "BUTTON", "&Nowrap", WS_TABSTOP | BS_AUTOCHECKBOX, 37),
                  Item(1004, "EDIT", "fixed", WS_TABSTOP | WS_DISABLED, 52)};
    // Keyed by the control's id. The scripts and the expected selected index rely on this order,
    // with "% of window" at index 1.
    page.initialComboItems[1002] = {"pixels", "% of window"};
    return page;
}

mfc::DialogTemplate NotesTemplate() {
    mfc::DialogTemplate page;
    page.caption = "Notes";
    page.style = WS_CHILD | WS_CAPTION;
    page.cx = 200;
    page.cy = 100;
    // The read-only edit serves both as text to read back and as a control that a script must not
    // be able to set.
    page.items = {Item(-1, "STATIC", "Note:", 0, 7),
                  Item(1010, "EDIT", "read me", WS_TABSTOP | ES_READONLY, 7)};
    return page;
}

// A sheet of two pages, run modally with a script; the snapshots of every dump.
struct ScriptedSheet {
    // Members are built in the order of declaration, so the templates must stay above the pages
    // made from them. Destruction runs the other way, and the sheet, which was given pointers to
    // the pages, goes before them.
    mfc::DialogTemplate sizeTemplate = SizeTemplate();
    mfc::DialogTemplate notesTemplate = NotesTemplate();
    CPropertyPage size{sizeTemplate};
    CPropertyPage notes{notesTemplate};
    CPropertySheet sheet{"Stand-in Properties"};
    std::vector<SheetState> dumps;
    // Copied out of the display, which is local to the constructor and gone by the time a test
    // looks.
    std::optional<mfc::ActionFailure> failure;
    int result = 0;

    explicit ScriptedSheet(const char* text) {
        sheet.AddPage(&size);
        sheet.AddPage(&notes);
        ScriptError error;
        std::optional<Script> script = ScriptParser::Parse(text, error);
        EXPECT_TRUE(script) << error.Describe();
        // The callback runs while DoModal is still going, so each snapshot shows the sheet as it
        // stands at that point of the script.
        ScriptActionSource source(*script,
                                  [this](const ScriptAction&) { dumps.push_back(InspectSheet(sheet)); });
        mfc::HeadlessDisplay display(source);
        // The scope has to be in place before DoModal, so that the sheet runs against the headless
        // display.
        mfc::DisplayScope scope(display);
        result = sheet.DoModal();
        failure = display.Failure();
    }
};

// Returns the first control with the id, or nullptr. Plain statics share the id -1, so this cannot
// tell them apart. The pointer leads into the tab and is valid only as long as the tab's control
// list is.
const ControlState* FindControl(const TabState& tab, int id) {
    for (const ControlState& control : tab.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// The second dump comes after the switch to Notes, so the edits on Size are read back from a page
// that is no longer the active one.
TEST(SheetInspectorTest, SnapshotsFollowTheScript) {
    ScriptedSheet run("dump\n"
                      "set \"Width\" 80\n"
                      "choose \"Units\" \"% of window\"\n"
                      "check \"Nowrap\" on\n"
                      "tab Notes\n"
                      "dump\n"
                      "click OK\n");
    // The streamed part is evaluated only when the expectation fails, and then failure holds a
    // value.
    EXPECT_FALSE(run.failure) << run.failure->reason;
    EXPECT_EQ(run.result, IDOK);
    ASSERT_EQ(run.dumps.size(), 2u);

    const SheetState& before = run.dumps[0];
    EXPECT_EQ(before.title, "Stand-in Properties");
    ASSERT_EQ(before.tabs.size(), 2u);
    EXPECT_EQ(before.tabs[0].caption, "Size");
    EXPECT_TRUE(before.tabs[0].active);
    EXPECT_TRUE(before.tabs[0].created);
    EXPECT_FALSE(before.tabs[1].created); // pages are created when first shown
    EXPECT_TRUE(before.tabs[1].controls.empty());

    const SheetState& after = run.dumps[1];
    EXPECT_TRUE(after.tabs[1].active);
    const TabState& size = after.tabs[0];
    const ControlState* width = FindControl(size, 1001);
    ASSERT_TRUE(width);
    EXPECT_EQ(width->type, "edit");
    // The template says "&Width:"; the snapshot's label drops the mnemonic mark and the colon.
    EXPECT_EQ(width->label, "Width");
    EXPECT_EQ(width->text, "80");
    const ControlState* units = FindControl(size, 1002);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->type, "combo");
    EXPECT_EQ(units->items, (std::vector<std::string>{"pixels", "% of window"}));
    // Counted from 0, so the second item is 1; the combo's text must follow the selection.
    EXPECT_EQ(units->selected, 1);
    EXPECT_EQ(units->text, "% of window");
    const ControlState* nowrap = FindControl(size, 1003);
    ASSERT_TRUE(nowrap);
    EXPECT_EQ(nowrap->type, "check");
    EXPECT_EQ(nowrap->check, "on");
    const ControlState* fixed = FindControl(size, 1004);
    ASSERT_TRUE(fixed);
    EXPECT_FALSE(fixed->enabled);
    const ControlState* note = FindControl(after.tabs[1], 1010);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->readOnly);
    EXPECT_EQ(note->label, "Note");
    // The statics before the edits and the combo label them; the text form folds them in.
    EXPECT_TRUE(size.controls[0].labelsNext);
    EXPECT_EQ(SheetReportText(after).find("\"&Width:\""), std::string::npos);
}

struct RefusedCase {
    const char* script;
    // The script line, counted from 1, of the action that must be refused.
    int line;
};

// PrintToString quotes the script and escapes its line ends, which keeps the parameter on one line
// in the test output.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.script));
}

class RefusedActionTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedActionTest, StopsTheRunAtTheLineAndCancels) {
    ScriptedSheet run(GetParam().script);
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->line, GetParam().line);
    EXPECT_FALSE(run.failure->reason.empty());
    // Several scripts go on to "click OK". A result of IDCANCEL shows that the run stopped before
    // that line and the sheet was closed without it.
    EXPECT_EQ(run.result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedActionTest,
                         testing::Values(RefusedCase{"set #1004 x\nclick OK\n", 1},            // disabled
                                         RefusedCase{"tab Notes\nset #1010 x\nclick OK\n", 2}, // read-only
                                         RefusedCase{"set #4242 x\n", 1},                      // missing
                                         RefusedCase{"set \"Height\" 3\n", 1},    // no such label
                                         RefusedCase{"choose #1002 inches\n", 1}, // no such item
                                         RefusedCase{"tab Colours\n", 1}));       // no such tab

TEST(SheetInspectorTest, ShowVisitsEveryTab) {
    mfc::DialogTemplate sizeTemplate = SizeTemplate();
    mfc::DialogTemplate notesTemplate = NotesTemplate();
    CPropertyPage size(sizeTemplate);
    CPropertyPage notes(notesTemplate);
    CPropertySheet sheet("Stand-in Properties");
    sheet.AddPage(&size);
    sheet.AddPage(&notes);
    SheetState state;
    // No script here: the source works through callbacks that ask the sheet for its page count and
    // active index and take the snapshot. They hold references to sheet and state, so both must
    // outlive the run.
    ShowActionSource source([&sheet] { return sheet.GetPageCount(); }, [](int) { return true; },
                            [&] { state = InspectSheet(sheet); }, [&sheet] { return sheet.GetActiveIndex(); });
    mfc::HeadlessDisplay display(source);
    mfc::DisplayScope scope(display);
    // Nothing presses OK in this run, so the modal loop must end as a cancel.
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_EQ(state.tabs.size(), 2u);
    EXPECT_TRUE(state.tabs[0].created);
    EXPECT_TRUE(state.tabs[1].created);
    // The tab the sheet opened on is the active one, not the last one visited.
    EXPECT_TRUE(state.tabs[0].active);
    EXPECT_FALSE(state.tabs[1].active);
    nlohmann::json json = SheetReportJson(state);
    // Index 0 on the Notes page is the static "Note:", so the edit is at index 1.
    EXPECT_EQ(json["tabs"][1]["controls"][1]["text"], "read me");
    EXPECT_EQ(json["buttons"][0]["text"], "OK");
}

} // namespace
} // namespace tagprops::app
