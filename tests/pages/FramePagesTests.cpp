// The frame pages: the arithmetic of a frameset's COLS and ROWS lists, where a
// frame finds its entries (its column and row slot), what the size fields show
// for every list form real pages use, and that a changed size is written to the
// enclosing FRAMESET and nowhere else.

#include "controls/FramesetSizeEditCtrls.h"
#include "pages/FramePropPage.h"
#include "platform/mfc/ResourceModule.h"
#include "res/frames.h"
#include "res/resource.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using sheettest::OK;
using sheettest::SetText;

// ---- The list arithmetic ----------------------------------------------------

struct EntryCase {
    // The COLS or ROWS value exactly as a page would write it, blanks included.
    const char* list;
    int slot;
    // The return value expected of GetEntry. When it is false the test does not compare the entry,
    // so that column is only a filler.
    bool found;
    const char* entry;
};

// Slots count from 0 and blanks around an entry are dropped: in " 100 , 2* ,*" slot 1 gives "2*".
// An empty entry still counts as an entry, so "a,,b" has an empty one at slot 1 and the empty list
// has one at slot 0. A slot past the last comma or below 0 is not found.
const EntryCase kEntryCases[] = {
    {"30%,*", 0, true, "30%"},       {"30%,*", 1, true, "*"},
    {"30%,*", 2, false, ""},         {"100,200,*", 1, true, "200"},
    {" 100 , 2* ,*", 1, true, "2*"}, {" 100 , 2* ,*", 2, true, "*"},
    {"50%", 1, false, ""},           {"", 0, true, ""},
    {"a,,b", 1, true, ""},           {"10,20", -1, false, ""},
};

TEST(FramesetList, EntryAtSlot) {
    for (const EntryCase& c : kEntryCases) {
        CString entry("unchanged");
        EXPECT_EQ(framesetlist::GetEntry(c.list, c.slot, entry), c.found) << c.list << " @" << c.slot;
        if (c.found) {
            EXPECT_EQ(std::string(entry), c.entry) << c.list << " @" << c.slot;
        }
    }
}

// The empty list has one entry, not none, which agrees with GetEntry finding slot 0 in it.
TEST(FramesetList, EntryCountIsOnePlusTheCommas) {
    EXPECT_EQ(framesetlist::EntryCount(""), 1);
    EXPECT_EQ(framesetlist::EntryCount("*"), 1);
    EXPECT_EQ(framesetlist::EntryCount("100,200,*"), 3);
    EXPECT_EQ(framesetlist::EntryCount(" 1 , 2 "), 2);
}

struct ReplaceCase {
    const char* list;
    int slot;
    const char* value;
    const char* result; // nullptr: no entry at the slot, nothing rebuilt
};

// Each result is the old list with one entry swapped: "100,200,*" with "2*" at slot 2 becomes
// "100,200,2*". An empty entry can be filled, so "a,,b" with "5" at slot 1 gives "a,5,b". A
// missing slot is refused; the list is not padded to reach it.
const ReplaceCase kReplaceCases[] = {
    {"30%,*", 0, "25%", "25%,*"},
    {"30%,*", 1, "200", "30%,200"},
    {"100,200,*", 2, "2*", "100,200,2*"},
    {" 100 , 2* ,*", 1, "300", " 100 , 300 ,*"}, // only the entry's bytes change
    {"50%", 1, "*", nullptr},                    // fewer entries than frames
    {"a,,b", 1, "5", "a,5,b"},
};

TEST(FramesetList, ReplaceEntryKeepsTheRest) {
    for (const ReplaceCase& c : kReplaceCases) {
        // A marker value: when ReplaceEntry returns false the output must still hold it, so
        // callers can rely on their string surviving a refusal.
        CString result("unchanged");
        bool replaced = framesetlist::ReplaceEntry(c.list, c.slot, c.value, result);
        EXPECT_EQ(replaced, c.result != nullptr) << c.list << " @" << c.slot;
        EXPECT_EQ(std::string(result), c.result ? c.result : "unchanged") << c.list << " @" << c.slot;
    }
}

// ---- What a frame shows -------------------------------------------------------

struct SlotCase {
    const char* what;
    const char* page;
    // Counted from 0 over all FRAME tags of the page, nested ones included, so it is not always
    // the slot in the enclosing frameset.
    int frame; // the n-th FRAME of the page
    const char* width;
    // The string resource ID selected as the unit beside the number, one of the three constants
    // below.
    UINT widthUnit;
    bool widthEnabled;
    const char* height;
    UINT heightUnit;
    bool heightEnabled;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlotCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr UINT kPixels = IDS_PIXELS;
constexpr UINT kPercent = IDS_PERCENT_OF_FRAMESET;
constexpr UINT kRemaining = IDS_ALL_REMAINING;

// Frames fill the grid row by row. With three columns, frame 4 is in column 4 % 3 = 1 and row 4 /
// 3 = 1, so it shows 200 pixels and 50 percent. A missing list counts as one slot of 100 percent.
// In the nested case FRAME 2 is only the second child of the outer frameset, hence 80%. With
// cols="20,*" and rows="50%", frame 2 falls in column 0 and row 1; ROWS has no entry there, so the
// height is 0 pixels and disabled.
const SlotCase kSlotCases[] = {
    {"percent column", R"(<frameset cols="30%,*"><frame name=A><frame name=B></frameset>)", 0, "30", kPercent,
     true, "100", kPercent, true},
    {"all remaining column", R"(<frameset cols="30%,*"><frame name=A><frame name=B></frameset>)", 1, "",
     kRemaining, false, "100", kPercent, true},
    {"fifth of six frames in a grid",
     R"(<frameset cols="100,200,*" rows="50%,50%"><frame><frame><frame><frame><frame><frame></frameset>)", 4,
     "200", kPixels, true, "50", kPercent, true},
    {"no COLS: the whole width", R"(<frameset rows="40,*"><frame><frame></frameset>)", 1, "100", kPercent,
     true, "", kRemaining, false},
    {"first frame without COLS", R"(<frameset rows="40,*"><frame><frame></frameset>)", 0, "100", kPercent,
     true, "40", kPixels, true},
    {"a nested frameset takes one slot",
     R"(<frameset cols="20%,80%"><frameset rows="*,*"><frame><frame></frameset><frame name=x></frameset>)", 2,
     "80", kPercent, true, "100", kPercent, true},
    {"blanks and a share", R"(<frameset cols=" 100 , 2* ,*"><frame><frame><frame></frameset>)", 1, "2",
     kRemaining, false, "100", kPercent, true},
    {"fewer entries than frames", R"(<frameset cols="20,*" rows="50%"><frame><frame><frame></frameset>)", 2,
     "20", kPixels, true, "0", kPixels, false},
    {"unnamed frames are found by their place", R"(<frameset cols="10,20"><frame><frame></frameset>)", 1,
     "20", kPixels, true, "100", kPercent, true},
    {"a frame outside a frameset", R"(<body><frame name=lost></body>)", 0, "0", kPixels, false, "0", kPixels,
     false},
};

class FrameSlotTest : public ::testing::TestWithParam<SlotCase> {};

// Holds copies of what a field showed, because the checks run after OK has ended the sheet.
struct SizeField {
    std::string text;
    UINT unit = 0;
    bool enabled = false;
};

// Must be called while the page is up. A control that is absent or of another class gives the
// defaults: empty text, unit 0, disabled.
SizeField ReadField(CWnd* page, int id) {
    SizeField field;
    auto* edit = dynamic_cast<CFramesetSizeEditCtrl*>(page->GetDlgItem(id));
    if (!edit)
        return field;
    field.text = std::string(edit->GetWindowText());
    field.unit = edit->GetSelectedUnitID();
    field.enabled = edit->IsWindowEnabled() != FALSE;
    return field;
}

TEST_P(FrameSlotTest, SizeFieldsShowTheFramesEntries) {
    const SlotCase& c = GetParam();
    // Declared before the sheet so that it is destroyed after it: the resource module stays in
    // force for the sheet's whole life.
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    sheettest::Page doc(c.page);
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("frame", c.frame), recorder);
    CHTMLTagPropertySheet* raw = sheet.get();
    SizeField width;
    SizeField height;
    // The steps run in order, so both fields are read from the active page before OK is pressed.
    sheettest::SheetRun run(*sheet, {std::function<void()>([&] {
                                         CWnd* page = raw->GetActivePage();
                                         width = ReadField(page, IDC_FRAMES_WIDTH);
                                         height = ReadField(page, IDC_FRAMES_HEIGHT);
                                     }),
                                     OK()});
    EXPECT_EQ(width.text, c.width);
    EXPECT_EQ(width.unit, c.widthUnit);
    EXPECT_EQ(width.enabled, c.widthEnabled);
    EXPECT_EQ(height.text, c.height);
    EXPECT_EQ(height.unit, c.heightUnit);
    EXPECT_EQ(height.enabled, c.heightEnabled);
    // Opening and pressing OK is no change.
    EXPECT_EQ(doc.Text(), c.page);
    // Unchanged text alone would not prove this: writing back the same list would leave the page
    // equal but still be reported as a save.
    EXPECT_TRUE(recorder.saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameSlotTest, ::testing::ValuesIn(kSlotCases));

// ---- Where a changed size goes ----------------------------------------------

struct WriteCase {
    const char* what;
    const char* page;
    int frame;
    // The ID of the control that receives the typed text, either the width or the height field.
    int item;
    // Only the number is typed. The unit stays as the field loaded it, so "25" over 30% is written
    // as "25%".
    const char* typed;
    const char* expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

// In the grid, frame 4 is in row 4 / 3 = 1, so only the second 50% becomes 60%. In the
// blank-padded list " 100 " turns into " 120 " with its blanks kept. Without COLS the field starts
// at 100 percent, so "70" creates COLS="70%" behind the existing attributes, its name in capitals
// like the rest of that tag.
const WriteCase kWriteCases[] = {
    {"a column in percent", R"(<frameset cols="30%,*"><frame name=A src=a.html><frame name=B></frameset>)", 0,
     IDC_FRAMES_WIDTH, "25", R"(<frameset cols="25%,*"><frame name=A src=a.html><frame name=B></frameset>)"},
    {"a row of a grid",
     R"(<frameset cols="100,200,*" rows="50%,50%"><frame><frame><frame><frame><frame><frame></frameset>)", 4,
     IDC_FRAMES_HEIGHT, "60",
     R"(<frameset cols="100,200,*" rows="50%,60%"><frame><frame><frame><frame><frame><frame></frameset>)"},
    {"pixels between blanks", R"(<frameset cols=" 100 , 2* ,*"><frame><frame><frame></frameset>)", 0,
     IDC_FRAMES_WIDTH, "120", R"(<frameset cols=" 120 , 2* ,*"><frame><frame><frame></frameset>)"},
    {"a frameset without the list gets it", R"(<FRAMESET ROWS="40,*"><FRAME><FRAME></FRAMESET>)", 0,
     IDC_FRAMES_WIDTH, "70", R"(<FRAMESET ROWS="40,*" COLS="70%"><FRAME><FRAME></FRAMESET>)"},
};

class FrameWriteTest : public ::testing::TestWithParam<WriteCase> {};

// The sheet is opened on the FRAME, yet the expected text differs only inside the FRAMESET tag,
// and the attributes of the frame itself stay as they were.
TEST_P(FrameWriteTest, TheRebuiltListGoesToTheFramesetOnly) {
    const WriteCase& c = GetParam();
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    sheettest::Page doc(c.page);
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("frame", c.frame), recorder);
    sheettest::SheetRun run(*sheet, {SetText(c.item, c.typed), OK()});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(doc.Text(), c.expected);
    // One size change must be reported exactly once, even though the tag written is not the one
    // the sheet was opened on.
    EXPECT_EQ(recorder.saved, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameWriteTest, ::testing::ValuesIn(kWriteCases));

// An IFRAME has no list to rebuild, so its size goes into its own tag. The new attributes follow
// the existing ones, border before height although height is typed first, and the untouched
// width=300 stays unquoted.
TEST(FramePage, FloatingFrameEditsItsOwnSizeAndBorder) {
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    sheettest::Page doc(R"(<body><iframe src=a.html width=300></iframe></body>)");
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("iframe"), recorder);
    CHTMLTagPropertySheet* raw = sheet.get();
    // Starts as true so that the check after the run fails if the step never gets as far as
    // setting it.
    bool frameset = true;
    sheettest::SheetRun run(*sheet,
                            {std::function<void()>([&] {
                                 auto* page = dynamic_cast<CFramePropPage*>(raw->GetActivePage());
                                 // A failed ASSERT leaves only this lambda; the remaining steps
                                 // still run.
                                 ASSERT_NE(page, nullptr);
                                 EXPECT_TRUE(page->IsFloating());
                                 // The border color control is absent when the page edits a
                                 // floating frame, which makes it a second sign of that form
                                 // beside IsFloating.
                                 frameset = page->GetDlgItem(IDC_FRAMES_BORDERCOLOR) != nullptr;
                             }),
                             SetText(IDC_FRAMES_HEIGHT, "150"), SetText(IDC_FRAMES_BORDER, "2"), OK()});
    EXPECT_FALSE(frameset);
    EXPECT_EQ(doc.Text(), R"(<body><iframe src=a.html width=300 border="2" height="150"></iframe></body>)");
}

} // namespace
