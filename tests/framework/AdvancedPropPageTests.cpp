// The Advanced page: the attributes no other page edits, in a grid whose rows
// are renamed, added, emptied and deleted, in both views.

#include "framework/AdvancedPropPage.h"
#include "res/framework.h"
#include "sheet/PageFactory.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;
using mfc::GridVerb;

constexpr int kGrid = IDC_ADVANCED_GRID;

// The Advanced page is the last page of an element without a page of its own.
mfc::Action AdvancedTab(CHTMLTagPropertySheet& sheet) {
    // The index is zero-based, so the last of four pages is tab 3. The count is read when the step
    // list is built, before the sheet runs, so the sheet must already have its pages.
    return Tab(static_cast<int>(sheet.GetPropertyPageList()->GetCount()) - 1);
}

// Reads the grid as name and value pairs, column 0 and column 1, top to bottom. The last page must
// be the Advanced page. Call it from a step after AdvancedTab, as it asks the grid itself for its
// rows.
std::vector<std::pair<std::string, std::string>> Rows(CHTMLTagPropertySheet& sheet) {
    auto* page = dynamic_cast<CAdvancedPropPage*>(
        sheet.GetPropertyPageList()->GetPage(static_cast<int>(sheet.GetPropertyPageList()->GetCount()) - 1));
    std::vector<std::pair<std::string, std::string>> rows;
    CSimpleGrid* grid = page->GetGrid();
    for (int row = 0; row < grid->GetItemCount(); ++row)
        rows.emplace_back(std::string(grid->GetItemText(row, 0)), std::string(grid->GetItemText(row, 1)));
    return rows;
}

struct EditCase {
    const char* what;
    const char* page; // the element is the SPAN; its ID is claimed by the ID page
    // Gives the grid edits alone; the test adds the tab click before them and OK after. A function
    // builds a fresh vector per call, so the test can move the steps out of it though the table is
    // const.
    std::vector<Step> (*steps)();
    const char* expected;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.what;
}

// Row numbers count what the grid lists, not the tag's attributes: with id and onclick on the
// SPAN, onclick is row 0, as id belongs to another page.
const EditCase kEdits[] = {
    {"renaming a row removes the old attribute and adds the new", R"x(<span id="s" onclick="a()">x</span>)x",
     [] { return std::vector<Step>{Grid(kGrid, GridVerb::Edit, 0, 0, "onmouseover")}; },
     R"x(<span id="s" onmouseover="a()">x</span>)x"},
    {"a value changed in place", R"(<span title="old">x</span>)",
     [] { return std::vector<Step>{Grid(kGrid, GridVerb::Edit, 0, 1, "new")}; },
     R"(<span title="new">x</span>)"},
    {"an emptied value becomes a flag", R"(<span title="old">x</span>)",
     [] { return std::vector<Step>{Grid(kGrid, GridVerb::Edit, 0, 1, "")}; }, R"(<span title>x</span>)"},
    {"a row typed into the entry row is added", R"(<span>x</span>)",
     [] {
         // Without attributes the entry row is row 0. Typing the name makes it a row in the same
         // place, so the value goes to row 0 as well.
         return std::vector<Step>{Grid(kGrid, GridVerb::Edit, 0, 0, "lang"),
                                  Grid(kGrid, GridVerb::Edit, 0, 1, "en")};
     },
     R"(<span lang="en">x</span>)"},
    {"a deleted row removes its attribute", R"(<span lang="en" title="t">x</span>)",
     [] { return std::vector<Step>{Grid(kGrid, GridVerb::Delete, 0)}; }, R"(<span title="t">x</span>)"},
};

class AdvancedEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(AdvancedEditTest, WritesTheGridBackOnOK) {
    const EditCase& c = GetParam();
    Page page(c.page);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    std::vector<Step> steps{AdvancedTab(*sheet)};
    for (Step& step : c.steps())
        steps.push_back(std::move(step));
    steps.push_back(OK());
    SheetRun run(*sheet, steps);
    // Checked first, as the message explains a refused OK better than the wrong result and page
    // that would follow. The inner condition avoids indexing an empty list.
    EXPECT_TRUE(run.Messages().empty())
        << c.what << ": " << (run.Messages().empty() ? "" : run.Messages()[0]);
    EXPECT_EQ(run.result, IDOK) << c.what;
    EXPECT_EQ(page.Text(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvancedEditTest, ::testing::ValuesIn(kEdits));

// Three attributes take three paths: ID is left to its own page, onclick is listed, and
// TESSARINE_JSP_SCRIPT_1 is held back from the grid yet must survive OK.
TEST(AdvancedPage, ShowsOnlyUnclaimedAttributesAndNoJspScripts) {
    Page page(R"x(<span id="s" onclick="a()" TESSARINE_JSP_SCRIPT_1="x">x</span>)x");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    std::vector<std::pair<std::string, std::string>> rows;
    SheetRun run(*sheet, {AdvancedTab(*sheet), std::function<void()>([&] { rows = Rows(*sheet); }), OK()});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "onclick");
    EXPECT_EQ(rows[0].second, "a()");
    // Nothing changed: nothing written, the hidden attribute kept.
    EXPECT_TRUE(recorder.saved.empty());
    EXPECT_EQ(page.Text(), R"x(<span id="s" onclick="a()" TESSARINE_JSP_SCRIPT_1="x">x</span>)x");
}

// iD and ID are one name here: the message says ID although iD was typed.
TEST(AdvancedPage, RefusesAClaimedAttributeInAnyCase) {
    Page page(R"(<span>x</span>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    SheetRun run(*sheet, {AdvancedTab(*sheet), Grid(kGrid, GridVerb::Edit, 0, 0, "iD"),
                          Grid(kGrid, GridVerb::Edit, 0, 1, "z"), OK()});
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0],
              "Attribute ID cannot be set by the Advanced tab; it is used by another tab of this dialog");
    // The refused OK does not end the sheet with IDOK, so the run reports IDCANCEL.
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(page.Text(), "<span>x</span>");
}

// Emptying the name is an error, while emptying the value leaves a flag attribute, as the table of
// edits shows.
TEST(AdvancedPage, RefusesABlankName) {
    Page page(R"(<span title="t">x</span>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    SheetRun run(*sheet, {AdvancedTab(*sheet), Grid(kGrid, GridVerb::Edit, 0, 0, ""), OK()});
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "You cannot have a blank attribute name");
    EXPECT_EQ(page.Text(), R"(<span title="t">x</span>)");
}

TEST(AdvancedPage, RefusesStyleInTheDesignView) {
    {
        Page page("<p>x</p>");
        // Destruction runs backwards, so the sheet goes before the view and the page it was built
        // on.
        DesignView design(page);
        CHTMLTagPropertySheet sheet(design.Element("p"), design.Document(), "/site/page.html", 7, nullptr,
                                    nullptr, nullptr, nullptr, FALSE, nullptr);
        SheetRun run(sheet, {AdvancedTab(sheet), Grid(kGrid, GridVerb::Edit, 0, 0, "style"),
                             Grid(kGrid, GridVerb::Edit, 0, 1, "color: red"), OK()});
        ASSERT_EQ(run.Messages().size(), 1u);
        EXPECT_EQ(run.Messages()[0], "You cannot set the STYLE attribute from the Advanced tab");
        EXPECT_EQ(page.Text(), "<p>x</p>");
    }
}

// GTEST_SKIP returns from the test, so the sheet below is built only while STYLE has no page of
// its own.
TEST(AdvancedPage, TakesStyleInTheSourceViewWhenNoPageEditsIt) {
    // The Inline Styles page, once built, edits STYLE itself.
    if (PageClassExists(PageClass::InlineStyles))
        GTEST_SKIP();
    {
        Page page("<p>x</p>");
        Recorder recorder;
        auto sheet = SourceSheet(page.Item("p"), recorder);
        SheetRun run(*sheet, {AdvancedTab(*sheet), Grid(kGrid, GridVerb::Edit, 0, 0, "style"),
                              Grid(kGrid, GridVerb::Edit, 0, 1, "color: red"), OK()});
        EXPECT_TRUE(run.Messages().empty());
        EXPECT_EQ(page.Text(), R"(<p style="color: red">x</p>)");
    }
}

TEST(AdvancedPage, DesignViewEditsGoToThePage) {
    Page page(R"(<p title="a" lang="en">x</p>)");
    DesignView design(page);
    CHTMLTagPropertySheet sheet(design.Element("p"), design.Document(), "/site/page.html", 7, nullptr,
                                nullptr, nullptr, nullptr, FALSE, nullptr);
    // title is row 0 and lang row 1. The delete comes last, so no row number shifts under a later
    // step.
    SheetRun run(sheet, {AdvancedTab(sheet), Grid(kGrid, GridVerb::Edit, 0, 1, "b"),
                         Grid(kGrid, GridVerb::Delete, 1), OK()});
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(page.Text(), R"(<p title="b">x</p>)");
}

TEST(AdvancedPage, ApplyReloadsSoASecondApplyWritesNothing) {
    Page page(R"(<span title="a">x</span>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    SheetRun run(*sheet,
                 {AdvancedTab(*sheet), Grid(kGrid, GridVerb::Edit, 0, 1, "b"), Apply(), Apply(), OK()});
    // One entry for two Applies and an OK: the first Apply saves b and reloads, so b is the value
    // later steps compare with, and they find no change.
    EXPECT_EQ(recorder.saved, std::vector<int>{TRUE});
    EXPECT_EQ(page.Text(), R"(<span title="b">x</span>)");
}

} // namespace
