// The directive dialogs' Help button: it shows the dialog's own help topic and
// leaves the dialog open and the directive untouched.

#include "jsp/JSPDirective.h"
#include "jsp/JSPPageDirectiveDialog.h"
#include "jsp/JSPTaglibDirectiveDialog.h"
#include "platform/mfc/MessageLoop.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One parameterised test runs for the page and the taglib dialog, each row giving the directive's
// name, a function that makes the dialog and the expected topic. A script presses Help, notes
// whether a modal window is still active and presses Cancel so that DoModal returns. The display
// plays the script and records the help request, which is checked after the dialog has closed.
struct HelpCase {
    const char* name;
    // Lambdas without captures convert to this pointer, so one table can make either dialog; the
    // caller owns the result.
    std::unique_ptr<CJSPDirectiveDialog> (*make)(CJSPDirective&);
    const char* topic;
};

const HelpCase kHelpCases[] = {
    {"page",
     [](CJSPDirective& d) -> std::unique_ptr<CJSPDirectiveDialog> {
         return std::make_unique<CJSPPageDirectiveDialog>(d, "");
     },
     "{10F6218C-48D2-11D6-81EF-00C04F794C75}"},
    {"taglib",
     [](CJSPDirective& d) -> std::unique_ptr<CJSPDirectiveDialog> {
         return std::make_unique<CJSPTaglibDirectiveDialog>(d, "");
     },
     "{10F6218D-48D2-11D6-81EF-00C04F794C75}"},
};

class DirectiveDialogHelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(DirectiveDialogHelpTest, HelpShowsTheDialogsTopicAndKeepsItOpen) {
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    CJSPDirective directive;
    directive.m_strName = GetParam().name;
    directive.Set("prefix", "c");
    // Starts as false, so the check also fails if the script never reaches the step that sets it.
    bool openAfterHelp = false;
    sheettest::Script script({sheettest::Press(mfc::ControlRef::Kind::Help),
                              [&] { openAfterHelp = mfc::ActiveModalWindow() != nullptr; },
                              sheettest::Press(mfc::ControlRef::Kind::Cancel)});
    mfc::HeadlessDisplay display(script);
    mfc::DisplayScope scope(display);
    auto dialog = GetParam().make(directive);
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    // A script step that could not be carried out is reported with its reason before the checks on
    // what the steps recorded.
    ASSERT_FALSE(display.Failure()) << display.Failure()->reason;
    EXPECT_TRUE(openAfterHelp);
    ASSERT_EQ(display.HelpRequests().size(), 1u);
    EXPECT_EQ(display.HelpRequests()[0].topic, GetParam().topic);
    EXPECT_FALSE(directive.m_bModified);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, DirectiveDialogHelpTest, ::testing::ValuesIn(kHelpCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
