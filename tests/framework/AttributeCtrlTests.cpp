// The contract of a bound control, driven as a user would: load, compare and
// write for value and flag controls, with the page text after OK compared byte
// for byte.

#include "tests/support/SheetTestSupport.h"
#include "tests/support/TestPage.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

// Holds one row of the table: the page to load, how the first edit is set up, what the user types,
// and what must be true after OK.
struct ContractCase {
    const char* what;
    const char* page;         // the element is the SPAN
    const char* defaultValue; // of the WIDTH edit
    // Decides what becomes of a value equal to the default. With width="5" and an empty default,
    // clearing the field removes the attribute when this is true and leaves width="" when it is
    // false.
    bool removesDefault;
    bool caseSensitive;
    bool disabled;
    // An empty string is not the same as nullopt: it adds a step that clears the field, while
    // nullopt adds no typing step at all.
    std::optional<std::string> typed; // nullopt: the field is left as loaded
    const char* expectedPage;
    // Separate from expectedPage because the save can run and still leave the text as it was.
    bool written; // a write happened (the saved callback ran)
};

// GoogleTest finds this overload by argument type and uses it to print the parameter, so a failing
// case shows its description instead of the raw bytes of the struct.
void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.what;
}

// Two rows expect a write although the page text stays the same. With default 0 the field loads
// empty, both for an absent width and for width="0", so typing 0 is a change and the save runs;
// yet an absent attribute stays absent and a present one stays present. The letter case rows
// differ in caseSensitive alone: LEFT to Left is no change when it is false and is written when it
// is true.
const ContractCase kCases[] = {
    {"default value shown empty and left alone", R"(<span width="0">x</span>)", "0", true, false, false,
     std::nullopt, R"(<span width="0">x</span>)", false},
    {"clearing a value removes the attribute", R"(<span width="5">x</span>)", "", true, false, false, "",
     R"(<span>x</span>)", true},
    {"clearing without removing the default writes it empty", R"(<span width="5">x</span>)", "", false, false,
     false, "", R"(<span width="">x</span>)", true},
    {"typing the default into an absent attribute writes nothing", R"(<span>x</span>)", "0", true, false,
     false, "0", R"(<span>x</span>)", true},
    {"typing the default keeps an attribute holding it", R"(<span width="0">x</span>)", "0", true, false,
     false, "0", R"(<span width="0">x</span>)", true},
    {"a changed value is written in place", R"(<span width="5">x</span>)", "", true, false, false, "80%",
     R"(<span width="80%">x</span>)", true},
    {"a new value is added", R"(<span>x</span>)", "", true, false, false, "7", R"(<span width="7">x</span>)",
     true},
    {"only the letter case changed: no modification", R"(<span width="LEFT">x</span>)", "", true, false,
     false, "Left", R"(<span width="LEFT">x</span>)", false},
    {"letter case of a case-sensitive control is a change", R"(<span width="LEFT">x</span>)", "", true, true,
     false, "Left", R"(<span width="Left">x</span>)", true},
    {"surrounding blanks are trimmed", R"(<span width="5">x</span>)", "", true, false, false, "  6 ",
     R"(<span width="6">x</span>)", true},
    {"a disabled control is never written", R"(<span width="5">x</span>)", "", true, false, true, "9",
     R"(<span width="5">x</span>)", false},
};

class ContractTest : public ::testing::TestWithParam<ContractCase> {};

// Builds a sheet for the span, adds the test page, plays the steps and then compares four results:
// the return code, the page text, the saved callback and the modified flag.
TEST_P(ContractTest, WritesWhatTheUserChangedOnly) {
    const ContractCase& c = GetParam();
    Page page(c.page);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    auto* test = new TestPage();
    // The control is set up before the sheet runs, so that the default already counts when the
    // page loads its fields; width="0" with default 0 has to appear empty from the start.
    test->first.SetDefault(c.defaultValue);
    test->first.SetRemovesDefaultValue(c.removesDefault);
    test->first.caseSensitive = c.caseSensitive;
    sheet->AddPage(test);

    // The page's tab is opened first, because the later steps act on controls of that page.
    std::vector<Step> steps{TabOf(*sheet, test)};
    if (c.typed)
        steps.push_back(SetText(kFirstEdit, *c.typed));
    // A control the page disables after the user typed (as pages do when
    // another control changes) shows the text but is neither compared nor written.
    if (c.disabled)
        steps.push_back(std::function<void()>([test] { test->first.EnableWindow(FALSE); }));
    steps.push_back(OK());
    // The whole script is played while this object is constructed, so the checks below can read
    // the outcome at once.
    SheetRun run(*sheet, steps);

    EXPECT_EQ(run.result, IDOK) << c.what;
    EXPECT_EQ(page.Text(), c.expectedPage) << c.what;
    // The text alone cannot tell a write that changed nothing from no write, so the callback and
    // the modified flag are both held against the same expectation.
    EXPECT_EQ(!recorder.saved.empty(), c.written) << c.what;
    EXPECT_EQ(page.Modified() != FALSE, c.written) << c.what;
}

// A TEST_P body runs just for the values bound here; a new row in kCases is picked up without
// further changes.
INSTANTIATE_TEST_SUITE_P(Cases, ContractTest, ::testing::ValuesIn(kCases));

// Width equals the default 0 and must be shown empty, while height, for which this test sets no
// default, must be shown as 12.
TEST(ContractLoad, DefaultValueAndEmptyFieldAreShownAsLoaded) {
    Page page(R"(<span width="0" height="12">x</span>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    auto* test = new TestPage();
    test->first.SetDefault("0");
    sheet->AddPage(test);
    CString first;
    CString second;
    // The texts are copied out inside a step, while the page is open and its edits can be asked.
    SheetRun run(*sheet, {TabOf(*sheet, test), std::function<void()>([&] {
                              test->first.GetWindowText(first);
                              test->second.GetWindowText(second);
                          })});
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_STREQ(second, "12");
    // The script has no OK step, so the run ends as a cancel and nothing may have been saved.
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_TRUE(recorder.saved.empty());
}

// One row for the check box: the page, the state the box is set to, and the page text after OK.
struct FlagCase {
    const char* what;
    const char* page;
    // The state the box is put into, not a toggle: On for a flag that is already present leaves it
    // checked.
    mfc::CheckState click;
    const char* expectedPage;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.what;
}

// The last row spells the flag in capitals so that a needless rewrite in the lower-case spelling
// of the first row would show in the text.
const FlagCase kFlagCases[] = {
    {"checking an absent flag writes it without value", R"(<span>x</span>)", mfc::CheckState::On,
     R"(<span nowrap>x</span>)"},
    {"unchecking a present flag removes it", R"(<span nowrap>x</span>)", mfc::CheckState::Off,
     R"(<span>x</span>)"},
    {"a flag left as it was writes nothing", R"(<span NOWRAP>x</span>)", mfc::CheckState::On,
     R"(<span NOWRAP>x</span>)"},
};

class FlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagTest, FollowsTheCheckBox) {
    const FlagCase& c = GetParam();
    Page page(c.page);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    auto* test = new TestPage();
    sheet->AddPage(test);
    // The check is described as an action on the control with id kFlagBox; it is played after the
    // tab is opened and before OK.
    mfc::Action check;
    check.kind = mfc::Action::Kind::Check;
    check.control = mfc::ControlRef::ById(kFlagBox);
    check.check = c.click;
    SheetRun run(*sheet, {TabOf(*sheet, test), check, OK()});
    EXPECT_EQ(page.Text(), c.expectedPage) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagTest, ::testing::ValuesIn(kFlagCases));

} // namespace
