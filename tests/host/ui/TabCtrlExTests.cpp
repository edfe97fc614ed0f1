// A help-enabled sheet whose tab control disables single tabs: a disabled tab
// cannot be activated, by a user or by the program, until it is enabled again.

#include "host/ui/PropertyPageHelp.h"
#include "host/ui/PropertySheetHelp.h"
#include "host/ui/TabCtrlEx.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ResourceModule.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A page without controls, built from a template in memory. Its caption tells the two tabs apart.
class EmptyPage : public CPropertyPageHelp {
public:
    explicit EmptyPage(const char* caption) : CPropertyPageHelp(0, 0) {
        m_template.caption = caption;
        m_template.style = WS_CHILD | WS_CAPTION;
        m_template.cx = 100;
        m_template.cy = 60;
        SetTemplate(&m_template);
    }
    GUID GetPageHelpGUID() override { return GUID_NULL; }

private:
    mfc::DialogTemplate m_template;
};

class Sheet : public CPropertySheetHelp {
public:
    Sheet() : CPropertySheetHelp("Sheet", nullptr, 0) {
        // AddPage is given pointers to members, which are constructed before this body runs and
        // live as long as the sheet.
        AddPage(&m_first);
        AddPage(&m_second);
    }
    BOOL OnInitDialog() override {
        BOOL result = CPropertySheetHelp::OnInitDialog();
        // The tab control exists only after the base OnInitDialog, so Install has to follow it.
        // The second tab is then disabled before the first action is asked for.
        tabs.Install(this);
        tabs.EnableItem(1, FALSE, 0);
        return result;
    }
    CTabCtrlEx tabs;

private:
    EmptyPage m_first{"First"};
    EmptyPage m_second{"Second"};
};

struct Steps : mfc::ActionSource {
    std::vector<std::function<std::optional<mfc::Action>()>> steps;
    std::size_t next = 0;
    std::optional<mfc::Action> NextAction() override {
        // A step that returns nullopt does not end the input; the next step runs within the same
        // request. Only an exhausted list ends it, so a step may just look at the sheet.
        while (next < steps.size()) {
            if (auto action = steps[next++]())
                return action;
        }
        return std::nullopt;
    }
};

mfc::Action TabAction(int index) {
    mfc::Action a;
    a.kind = mfc::Action::Kind::Tab;
    a.index = index;
    return a;
}

TEST(TabCtrlEx, DisabledTabCannotBeActivated) {
    Sheet sheet;
    int activeAfterProgram = -1;
    bool installed = false;
    Steps steps;
    steps.steps = {[&]() -> std::optional<mfc::Action> {
        installed = sheet.tabs.IsInstalled();
        // The program's attempt comes first and has to leave page 0 active. The returned action
        // then tries the same tab as a user would.
        EXPECT_FALSE(sheet.SetActivePage(1));
        activeAfterProgram = sheet.GetActiveIndex();
        return TabAction(1);
    }};
    mfc::HeadlessDisplay display(steps);
    mfc::DisplayScope scope(display);
    sheet.DoModal();
    EXPECT_TRUE(installed);
    EXPECT_EQ(activeAfterProgram, 0);
    // The user's click on the disabled tab is refused.
    EXPECT_TRUE(display.Failure().has_value());
}

TEST(TabCtrlEx, EnabledAgainItCanBeActivated) {
    Sheet sheet;
    int active = -1;
    Steps steps;
    steps.steps = {[&]() -> std::optional<mfc::Action> {
                       sheet.tabs.EnableItem(1, TRUE, 0);
                       return TabAction(1);
                   },
                   [&]() -> std::optional<mfc::Action> {
                       // Runs on the request after the tab action, when the display has already
                       // carried it out.
                       active = sheet.GetActiveIndex();
                       return std::nullopt;
                   }};
    mfc::HeadlessDisplay display(steps);
    mfc::DisplayScope scope(display);
    sheet.DoModal();
    EXPECT_FALSE(display.Failure().has_value());
    EXPECT_EQ(active, 1);
}

} // namespace

namespace {

// Any non-zero BOOL enables, as a flag expression gives (4 & 4 is 4): enabling
// a tab that is enabled already, or twice, changes nothing and does not crash.
TEST(TabCtrlEx, AnyNonZeroEnables) {
    // These tabs are not installed on a sheet, so the enabled state has to work without a window,
    // and for an index that was not used before.
    CTabCtrlEx tabs;
    tabs.EnableItem(2, 4, 0);
    EXPECT_TRUE(tabs.IsItemEnabled(2));
    tabs.EnableItem(2, FALSE, 0);
    EXPECT_FALSE(tabs.IsItemEnabled(2));
    tabs.EnableItem(2, 4, 0);
    EXPECT_TRUE(tabs.IsItemEnabled(2));
    tabs.EnableItem(2, -1, 0);
    EXPECT_TRUE(tabs.IsItemEnabled(2));
}

} // namespace
