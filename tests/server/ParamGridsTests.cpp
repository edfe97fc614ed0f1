// The grids of the server page data, driven as a user would on a page's BODY:
// when a grid counts as modified, what it writes back and in which order, the
// refusals with the cell they put in editing, and stored texts the model
// cannot read.

#include "pages/LinkParamPropPage.h"
#include "pages/PageParamPropPage.h"
#include "pages/PageVarPropPage.h"
#include "res/serverpages.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

using namespace sheettest;
using mfc::GridVerb;

namespace {

// The parameters a and b fill rows 0 and 1 of the parameter grid and the variable v fills row 0 of
// the variable grid. An edit of row 2 in the first, or of row 1 in the second, therefore adds a
// row instead of changing one.
constexpr const char* kServerBody =
    R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,a,1|P,b,2|V,v,0,page,,NONE"><p>x</p></body>)";

// Picks the page by its dynamic type, so the tests do not depend on the order of the tabs. The
// first match wins, and a sheet without such a page gives null, which the caller has to check.
template <class PageT> PageT* FindPage(CHTMLTagPropertySheet& sheet) {
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        if (auto* page = dynamic_cast<PageT*>(sheet.GetPage(i)))
            return page;
    }
    return nullptr;
}

// Copies of what a run left behind, taken before the page and the sheet are destroyed. A run that
// finds no grid page returns it with these defaults, so its empty text also fails the comparisons
// of the page text.
struct GridRun {
    std::string text;
    BOOL documentModified = FALSE;
    std::vector<std::string> messages;
    int result = 0;
};

// Opens the BODY's sheet, activates the page of PageT, runs the steps and
// presses OK; check (optional) sees the page's grid before OK.
template <class PageT>
GridRun RunGrid(const char* text, std::vector<Step> steps, std::function<void(CParamBaseGrid&)> check = {},
                const char* target = "") {
    // The sheet is built on the page and the recorder. Declared last, it is destroyed first, while
    // both still exist.
    Page page(text, target);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("body"), recorder);
    PageT* gridPage = FindPage<PageT>(*sheet);
    // An ASSERT would return without a value, which does not compile in a function that returns
    // GridRun. The failure is recorded here instead and the function leaves by hand below.
    EXPECT_NE(gridPage, nullptr);
    if (!gridPage)
        return {};
    // The parameter page and the variable page are both driven through the one id
    // IDC_SERVERPAGES_GRID. The tab step has to come first so that the caller's steps reach the
    // grid of the wanted page.
    std::vector<Step> all{TabOf(*sheet, gridPage)};
    all.insert(all.end(), steps.begin(), steps.end());
    if (check) {
        // Runs after the caller's steps and before the final OK. If the caller's steps already end
        // in an OK that is refused, check sees the grid as the refusal left it. Capturing check by
        // reference is enough because the steps are used up before this function returns. The cast
        // requires PageT to be a page whose grid derives from CParamBaseGrid.
        all.push_back(std::function<void()>(
            [&check, gridPage] { check(*static_cast<CParamBaseGrid*>(gridPage->GetGrid())); }));
    }
    // Added to every run, so a caller that passes its own OK gets a second press after check.
    all.push_back(OK());
    SheetRun run(*sheet, all);
    return {page.Text(), page.Modified(), run.Messages(), run.result};
}

// Types text into a cell, with row and column counted from 0. The row just past the last one is
// accepted and becomes a new row: with a and b loaded, Edit(2, 0, "c") adds the parameter c.
Step Edit(int row, int column, const char* text) {
    return Grid(IDC_SERVERPAGES_GRID, GridVerb::Edit, row, column, text);
}

TEST(ParamGrids, ModifiedExactlyWhenARowDiffersFromWhatWasLoaded) {
    // The grid is compared with the rows it loaded, so having been touched is not enough: typing a
    // over a leaves it unmodified. Order counts, and names compare case-sensitively, so A for a is
    // a change. In the last case Down takes a from row 0 to row 1 and Up on row 1 brings it back,
    // which restores the loaded order.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool modified;
    } cases[] = {
        {"nothing done", {}, false},
        {"a name typed again as it was", {Edit(0, 0, "a")}, false},
        {"a name renamed", {Edit(0, 0, "c")}, true},
        {"a name in another case", {Edit(0, 0, "A")}, true},
        {"a default value changed", {Edit(1, 1, "3")}, true},
        {"a row added", {Edit(2, 0, "c")}, true},
        {"a row deleted", {Grid(IDC_SERVERPAGES_GRID, GridVerb::Delete, 0)}, true},
        {"two rows swapped", {Grid(IDC_SERVERPAGES_GRID, GridVerb::Down, 0)}, true},
        {"swapped and swapped back",
         {Grid(IDC_SERVERPAGES_GRID, GridVerb::Down, 0), Grid(IDC_SERVERPAGES_GRID, GridVerb::Up, 1)},
         false},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Starts as the opposite of what is expected, so the comparison below also fails if the
        // check is not run.
        bool modified = !row.modified;
        GridRun run = RunGrid<CPageParamPropPage>(
            kServerBody, row.steps, [&](CParamBaseGrid& grid) { modified = grid.IsModified(); });
        EXPECT_EQ(row.modified, modified);
        if (!row.modified) {
            // OK was pressed in these cases too. The text has to come back byte for byte, not
            // merely with the same meaning.
            EXPECT_EQ(kServerBody, run.text) << "an unchanged grid writes nothing";
            EXPECT_FALSE(run.documentModified);
        }
    }
}

TEST(ParamGrids, VariablesAreModifiedByEveryCellTheyLoad) {
    // Columns: name, initial value, life time, client access, session name.
    struct Case {
        const char* what;
        Step step;
    } cases[] = {
        {"name", Edit(0, 0, "w")},
        {"initial value", Edit(0, 1, "1")},
        {"life time", Grid(IDC_SERVERPAGES_GRID, GridVerb::Choose, 0, 2, "session")},
        {"client access", Grid(IDC_SERVERPAGES_GRID, GridVerb::Choose, 0, 3, "Read Only")},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Starts false, so a check that does not run fails the test.
        bool modified = false;
        RunGrid<CPageVarPropPage>(kServerBody, {row.step},
                                  [&](CParamBaseGrid& grid) { modified = grid.IsModified(); });
        EXPECT_TRUE(modified);
    }
}

// The write-back: the list is cleared, one record is added per row in row
// order, the stored text is brought up to date, and the document is marked
// modified. What the page holds afterwards shows each step.
TEST(ParamGrids, WritingReplacesTheListInRowOrderAndMarksTheDocument) {
    // The expected text is the whole page, which shows that the V record survives although only
    // the P records are replaced. The default value x, y is stored as x\2C y: the comma separates
    // fields, so one inside a value is written as its hexadecimal code 2C. The deletions go from
    // row 1 to row 0, so the first does not shift the row meant by the second.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* expected;
    } cases[] = {
        {"renamed in place",
         {Edit(0, 0, "c")},
         R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,c,1|P,b,2|V,v,0,page,,NONE"><p>x</p></body>)"},
        {"moved down: the records follow the rows",
         {Grid(IDC_SERVERPAGES_GRID, GridVerb::Down, 0)},
         R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,b,2|P,a,1|V,v,0,page,,NONE"><p>x</p></body>)"},
        {"added at the end",
         {Edit(2, 0, "c"), Edit(2, 1, "x, y")},
         R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,a,1|P,b,2|P,c,x\2C y|V,v,0,page,,NONE"><p>x</p></body>)"},
        {"every parameter deleted: the variables stay",
         {Grid(IDC_SERVERPAGES_GRID, GridVerb::Delete, 1), Grid(IDC_SERVERPAGES_GRID, GridVerb::Delete, 0)},
         R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|V,v,0,page,,NONE"><p>x</p></body>)"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        GridRun run = RunGrid<CPageParamPropPage>(kServerBody, row.steps);
        EXPECT_EQ(row.expected, run.text);
        EXPECT_TRUE(run.documentModified);
        EXPECT_TRUE(run.messages.empty());
    }
    // Here no variable keeps the attribute alive as in the case above. The blank before the
    // attribute goes with it, which leaves <body> and not <body >.
    GridRun last = RunGrid<CPageParamPropPage>(R"(<body QXPARAMS="QX1|P,a,1"></body>)",
                                               {Grid(IDC_SERVERPAGES_GRID, GridVerb::Delete, 0)});
    EXPECT_EQ("<body></body>", last.text) << "no record left: the attribute goes";
}

TEST(ParamGrids, ARefusedRowIsReportedWithItsCellInEditing) {
    // Row and column name the cell expected in editing, which need not be the one that was typed
    // into. In the last case the session name in column 4 breaks the rule, yet the name in column
    // 0 is put in editing, so the cell still reads v. The first case shows that names are unique
    // across parameters and variables together, and the second adds a row 1 with the bad name.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* message;
        int row;
        int column;
        const char* cell; // the failing cell's text after the refusal
    } cases[] = {
        {"a variable named like a parameter",
         {Edit(0, 0, "a")},
         "The name you specified is not unique on this page.\nPlease enter a unique name.",
         0,
         0,
         "a"},
        {"a name with a leading digit",
         {Edit(1, 0, "1x")},
         "Names can not be empty string, have leading numbers,\nor use non-alphanumeric characters except "
         "for "
         "underscore '_'",
         1,
         0,
         "1x"},
        {"a session variable whose session name fails the name rule",
         {Grid(IDC_SERVERPAGES_GRID, GridVerb::Choose, 0, 2, "session"), Edit(0, 4, "1x")},
         "Names can not be empty string, have leading numbers,\nor use non-alphanumeric characters except "
         "for "
         "underscore '_'",
         0,
         0,
         "v"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        int editRow = -1;
        int editColumn = -1;
        CString cell;
        std::vector<Step> steps = row.steps;
        // This OK is the one to be refused. It stands before the check, so that the check can look
        // at the grid while the sheet is still open.
        steps.push_back(OK());
        // The editing position and the cell are read before EndEdit closes the editing. RunGrid
        // then presses OK once more, which may add messages, so only the first message is compared
        // below.
        GridRun run = RunGrid<CPageVarPropPage>(kServerBody, steps, [&](CParamBaseGrid& grid) {
            editRow = grid.GetEditRow();
            editColumn = grid.GetEditColumn();
            cell = grid.GetItemText(row.row, row.column);
            grid.EndEdit(FALSE);
        });
        // Has to stop the test when nothing was reported, because the next line reads element 0.
        ASSERT_FALSE(run.messages.empty());
        EXPECT_EQ(row.message, run.messages[0]);
        EXPECT_EQ(row.row, editRow);
        EXPECT_EQ(row.column, editColumn);
        EXPECT_EQ(row.cell, std::string(cell.GetString()));
        EXPECT_EQ(kServerBody, run.text) << "a refused OK writes nothing";
    }
}

TEST(ParamGrids, AJspVariableGetsItsCorrectedValueInTheFailingCell) {
    // With the JSP target the grid has a data type column at 1, so the initial value moves from
    // column 1 to column 2.
    constexpr const char* jsp = R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|V,n,1,page,,NONE,int"></body>)";
    // Columns: name, data type, initial value, life time, client access, session name.
    int editColumn = -1;
    CString value;
    // The int variable n holds 1 and gets 1.5, which is refused and cut to 1. Unlike a refused
    // name, which stays as typed, the cell takes the corrected text. That equals the loaded value,
    // so the second OK finds an unmodified grid and leaves the page as it was.
    GridRun run = RunGrid<CPageVarPropPage>(
        jsp, {Edit(0, 2, "1.5"), OK()},
        [&](CParamBaseGrid& grid) {
            editColumn = grid.GetEditColumn();
            value = grid.GetItemText(0, 2);
            grid.EndEdit(FALSE);
        },
        "JSPTarget");
    ASSERT_FALSE(run.messages.empty());
    EXPECT_EQ(2, editColumn);
    EXPECT_EQ("1", std::string(value.GetString()));
    EXPECT_EQ(R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|V,n,1,page,,NONE,int"></body>)", run.text)
        << "corrected back to the stored value: nothing is left to write";
}

TEST(ParamGrids, AnUnreadableStoredTextIsKeptUntilTheUserChangesTheRows) {
    constexpr const char* damaged = R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX9|P,a|broken"></body>)";
    // Starts at -1, so that a check that did not run is not taken for an empty grid.
    int rows = -1;
    GridRun untouched =
        RunGrid<CPageParamPropPage>(damaged, {}, [&](CParamBaseGrid& grid) { rows = grid.GetItemCount(); });
    EXPECT_EQ(0, rows) << "nothing the model could read";
    EXPECT_EQ(damaged, untouched.text);
    // The variable page reads the same attribute, so its OK must leave the text alone as well.
    GridRun vars = RunGrid<CPageVarPropPage>(damaged, {});
    EXPECT_EQ(damaged, vars.text);
    // The grid is empty, so row 0 is the new row. Writing starts afresh from the grid: no part of
    // the damaged text is carried over, and the default value left blank gives the empty last
    // field of P,p,.
    GridRun replaced = RunGrid<CPageParamPropPage>(damaged, {Edit(0, 0, "p")});
    EXPECT_EQ(R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,p,"></body>)", replaced.text)
        << "the user's rows replace the text";
}

// Copies the MFC array into a vector, which the test can compare with a list in one step and print
// when they differ.
std::vector<std::string> Strings(const CStringArray& strings) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < strings.GetSize(); ++i)
        out.emplace_back(strings[i].GetString());
    return out;
}

TEST(LinkArgsGrid, OffersTheBindTypesAndTheNamesEachBindsTo) {
    // The link has one argument for each kind of binding: row 0 a variable, row 1 a page
    // parameter, row 2 a control and row 3 NONE. Of the three inputs only c1 has both a name and
    // qxserverscriptable. The second lacks the flag and the third lacks the name, so neither may
    // be offered.
    constexpr const char* text =
        R"(<body QXSSEVTMODEL="TRUE" QXPARAMS="QX1|P,p1,|V,v1,0,page,,NONE|V,v2,0,page,,NONE">)"
        R"(<input name="c1" qxserverscriptable><input name="c2"><input qxserverscriptable>)"
        R"(<a id="go" href="x.html" qxserverscriptable )"
        R"(qxlinkargs="QX1|A,a,Variable,v1|A,b,Page Parameter,p1|A,c,Control,c1|A,d,NONE,">)"
        R"(Go</a></body>)";
    // The lists differ in one entry: Expression is offered for the default target and left out for
    // JSPTarget.
    struct Case {
        const char* target;
        std::vector<std::string> bindTypes;
    } cases[] = {
        {"", {"Constant", "Variable", "Page Parameter", "NONE", "Expression", "Control"}},
        {"JSPTarget", {"Constant", "Variable", "Page Parameter", "NONE", "Control"}},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.target);
        Page page(text, row.target);
        Recorder recorder;
        auto sheet = SourceSheet(page.Item("a"), recorder);
        auto* linkPage = FindPage<CLinkParamPropPage>(*sheet);
        ASSERT_NE(linkPage, nullptr);
        // Filled in a fixed order that the checks below index: 0 holds the bind types, 1 to 3 the
        // bind values of rows 1 to 3, and 4 the bind values of row 0.
        std::vector<std::vector<std::string>> choices;
        // Starts true, so only an answer from the grid can make the last check pass.
        bool valueOfNoneEditable = true;
        SheetRun run(*sheet, {TabOf(*sheet, linkPage), std::function<void()>([&] {
                                  auto* grid = static_cast<CLinkArgsGrid*>(linkPage->GetGrid());
                                  // Row 0 is asked for its bind types here and for its variables
                                  // after the loop. The other rows are asked for bind values,
                                  // whose list depends on the bind type stored in that row.
                                  for (int r = 0; r < 4; ++r) {
                                      CStringArray strings;
                                      grid->GetComboboxStringsArray(
                                          r, r == 0 ? grid->GetBindTypeColumn() : grid->GetBindValueColumn(),
                                          strings);
                                      choices.push_back(Strings(strings));
                                  }
                                  CStringArray variables;
                                  grid->GetComboboxStringsArray(0, grid->GetBindValueColumn(), variables);
                                  choices.push_back(Strings(variables));
                                  // ColIsEditable takes a column only, so the row it answers for
                                  // has to be selected first.
                                  grid->SelectRow(3);
                                  valueOfNoneEditable = grid->ColIsEditable(grid->GetBindValueColumn());
                              }),
                              OK()});
        // Stops before the indexing below if the step did not run to its end.
        ASSERT_EQ(5u, choices.size());
        EXPECT_EQ(row.bindTypes, choices[0]);
        EXPECT_EQ((std::vector<std::string>{"p1"}), choices[1]) << "page parameters";
        EXPECT_EQ((std::vector<std::string>{"c1"}), choices[2]) << "named server-scriptable controls";
        EXPECT_TRUE(choices[3].empty()) << "NONE binds to nothing";
        EXPECT_EQ((std::vector<std::string>{"v1", "v2"}), choices[4]) << "page variables, in order";
        EXPECT_FALSE(valueOfNoneEditable);
        EXPECT_EQ(text, page.Text()) << "nothing changed, nothing written";
    }
}

} // namespace
