// The Body page's server event model box: it gives the page a server page
// object or takes it away when clicked, and QXSSEVTMODEL follows on OK.

#include "controls/ServerCheckCtrls.h"
#include "tests/controls/ControlTestPage.h"

#include <gtest/gtest.h>

using namespace controltest;
using namespace sheettest;

namespace {

// One row of the table: the page's markup, what the box shows once loaded, an optional click, and
// what the page and the sheet hold afterwards.
struct EventModelCase {
    const char* what;
    const char* page;
    int shown;
    // nullopt leaves the box alone, so such a row tests loading and OK without a click.
    std::optional<mfc::CheckState> set;
    const char* expectedPage;
    bool serverPageAfter;
    // Read before OK, unlike serverPageAfter, which is read from the sheet after the run.
    bool scriptableAfter;
};

const EventModelCase kCases[] = {
    {"a page without server objects shows the box clear", "<body>x</body>", BST_UNCHECKED, std::nullopt,
     "<body>x</body>", false, false},
    {"a server page shows it checked and OK keeps the page", R"(<body qxssevtmodel="TRUE">x</body>)",
     BST_CHECKED, std::nullopt, R"(<body qxssevtmodel="TRUE">x</body>)", true, true},
    {"checking makes the page a server page", "<body>x</body>", BST_UNCHECKED, mfc::CheckState::On,
     R"(<body qxssevtmodel="TRUE">x</body>)", true, true},
    {"clearing makes it an ordinary page", R"(<body qxssevtmodel="TRUE">x</body>)", BST_CHECKED,
     mfc::CheckState::Off, "<body>x</body>", false, false},
    {"parameters alone do not make a server page", R"(<body qxparams="QX1|P,a,">x</body>)", BST_UNCHECKED,
     std::nullopt, R"(<body qxparams="QX1|P,a,">x</body>)", false, false},
    {"clearing keeps what the page stores",
     R"(<body qxssevtmodel="TRUE" qxparams="QX1|V,v,,page,,NONE">x</body>)", BST_CHECKED,
     mfc::CheckState::Off, R"(<body qxparams="QX1|V,v,,page,,NONE">x</body>)", false, false},
};

class EventModelTest : public ::testing::TestWithParam<EventModelCase> {};

TEST_P(EventModelTest, ClickActsOnTheSheetAndOKWritesTheFlag) {
    const EventModelCase& c = GetParam();
    Page doc(c.page);
    Recorder recorder;
    auto sheet = SourceSheet(doc.Item("body"), recorder);
    auto* page = new OneControlPage<CEventModelCheckCtrl>("BUTTON", kCheckStyle);
    // -1 is no BST_ value, so the comparison fails if the first step never runs.
    int shown = -1;
    bool scriptable = false;
    // The steps run inside RunSheet and write to these locals by reference. The box is read ahead
    // of the click queued behind it, so shown is the loaded state even in rows that change it.
    std::vector<Step> steps{std::function<void()>([&] { shown = page->control.GetCheck(); })};
    if (c.set)
        steps.push_back(Check(kControlId, *c.set));
    // Asked between the click and OK, this shows that the click itself changes the sheet, without
    // waiting for OK.
    steps.push_back(std::function<void()>([&] { scriptable = sheet->GetServerScriptable(); }));
    steps.push_back(OK());
    Outcome outcome = RunSheet(*sheet, page, std::move(steps), doc, recorder);

    EXPECT_EQ(c.shown, shown) << c.what;
    EXPECT_EQ(c.expectedPage, outcome.text) << c.what;
    EXPECT_EQ(c.serverPageAfter, static_cast<bool>(sheet->GetServerPageObject())) << c.what;
    EXPECT_EQ(c.scriptableAfter, scriptable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, EventModelTest, ::testing::ValuesIn(kCases));

} // namespace
