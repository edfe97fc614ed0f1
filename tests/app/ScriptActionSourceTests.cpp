/*
 * Checks the two sources that feed actions to the dialog display. ScriptActionSource walks a
 * parsed script and turns its entries into mfc::Action values, while ShowActionSource makes up tab
 * selections from callbacks. Both are pulled through NextAction until it returns nothing. Some
 * work happens inside that call and yields no action: a dump in a script, and the single snapshot
 * after the last tab.
 */
#include "app/ScriptActionSource.h"
#include "app/ScriptParser.h"
#include "app/ShowActionSource.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

// A parse failure is recorded with its reason and gives an empty script, so the caller never
// dereferences an empty optional; its own checks on the actions then fail.
Script Parse(const char* text) {
    ScriptError error;
    auto script = ScriptParser::Parse(text, error);
    EXPECT_TRUE(script) << error.Describe();
    return script ? *script : Script{};
}

TEST(ScriptActionSourceTest, TurnsScriptActionsIntoDisplayActions) {
    Script script = Parse("tab Advanced\n"
                          "set \"Width:\" 80\n"
                          "choose #1002 @1\n"
                          "check #1003 mixed\n"
                          "click Apply\n"
                          "grid #1004 edit 3 1 \"v\"\n"
                          "answer no\n"
                          "pick cancel\n"
                          "focus Help\n");
    // No dump callback is passed, which suits a script without a dump line.
    ScriptActionSource source(script, nullptr);
    std::vector<mfc::Action> actions;
    while (auto action = source.NextAction())
        actions.push_back(*action);
    ASSERT_EQ(actions.size(), 9u);
    EXPECT_TRUE(source.Finished());

    EXPECT_EQ(actions[0].kind, mfc::Action::Kind::Tab);
    EXPECT_EQ(actions[0].text, "Advanced");
    // An index of -1 means that the tab is named by its caption; the caption is then in the text.
    EXPECT_EQ(actions[0].index, -1);
    EXPECT_EQ(actions[1].kind, mfc::Action::Kind::SetText);
    EXPECT_EQ(actions[1].control.kind, mfc::ControlRef::Kind::Label);
    EXPECT_EQ(actions[1].control.label, "Width:");
    EXPECT_EQ(actions[1].text, "80");
    EXPECT_EQ(actions[1].line, 2);
    EXPECT_EQ(actions[2].kind, mfc::Action::Kind::Choose);
    EXPECT_EQ(actions[2].control.kind, mfc::ControlRef::Kind::Id);
    EXPECT_EQ(actions[2].control.id, 1002);
    // "@1" in the script arrives as index 1, unchanged.
    EXPECT_EQ(actions[2].index, 1);
    EXPECT_EQ(actions[3].check, mfc::CheckState::Mixed);
    EXPECT_EQ(actions[4].control.kind, mfc::ControlRef::Kind::Apply);
    EXPECT_EQ(actions[5].gridVerb, mfc::GridVerb::Edit);
    EXPECT_EQ(std::tuple(actions[5].row, actions[5].column, actions[5].text),
              std::tuple(3, 1, std::string("v")));
    EXPECT_EQ(actions[6].kind, mfc::Action::Kind::Answer);
    // The word "no" becomes the Windows button identifier that a message box would return.
    EXPECT_EQ(actions[6].answer, IDNO);
    EXPECT_EQ(actions[7].kind, mfc::Action::Kind::Pick);
    EXPECT_TRUE(actions[7].cancel);
    EXPECT_EQ(actions[8].kind, mfc::Action::Kind::Focus);
    EXPECT_EQ(actions[8].control.kind, mfc::ControlRef::Kind::Help);
}

TEST(ScriptActionSourceTest, DumpIsAnsweredInPlace) {
    Script script = Parse("dump\nclick OK\ndump\ndump\n");
    std::vector<int> dumps;
    // The callback notes the script line of each dump, which shows both that it ran and when.
    ScriptActionSource source(script, [&dumps](const ScriptAction& action) { dumps.push_back(action.line); });
    auto first = source.NextAction();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->line, 2);
    EXPECT_EQ(dumps, std::vector<int>{1});
    EXPECT_FALSE(source.NextAction()); // the trailing dumps run, then the input ends
    EXPECT_EQ(dumps, (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(source.NextAction());
}

TEST(ShowActionSourceTest, VisitsEverySelectableTabThenSnapshotsOnce) {
    int snapshots = 0;
    // The callbacks give the number of tabs, say whether a tab can be selected, and take the
    // snapshot. Of the tabs 0 to 3, tab 2 is refused, so 0, 1 and 3 are visited.
    ShowActionSource source([] { return 4; }, [](int tab) { return tab != 2; },
                            [&snapshots] { ++snapshots; });
    std::vector<int> tabs;
    while (auto action = source.NextAction()) {
        EXPECT_EQ(action->kind, mfc::Action::Kind::Tab);
        tabs.push_back(action->index);
    }
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(snapshots, 1);
    // Asking again after the end must neither restart the tabs nor take a second snapshot.
    EXPECT_FALSE(source.NextAction());
    EXPECT_EQ(snapshots, 1);
}

} // namespace
} // namespace tagprops::app
