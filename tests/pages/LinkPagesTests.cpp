// The Hyperlink page: a link to a local file is shown relative to the page
// and is no change by itself; an edit of it is written as typed.

#include "pages/LinkPropPage.h"
#include "res/serverpages.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

TEST(LinkPage, ALocalFileLinkIsShownRelativeToThePage) {
    // The tests' page is /site/page.html.
    constexpr const char* text = R"(<body><a href="file:///site/docs/a.htm">A</a></body>)";
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* expected;
    } cases[] = {
        {"shown only", {}, text},
        {"edited",
         {SetText(IDC_SERVERPAGES_HREF, "docs/b.htm")},
         R"(<body><a href="docs/b.htm">A</a></body>)"},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.what);
        Page page(text);
        Recorder recorder;
        auto sheet = SourceSheet(page.Item("a"), recorder);
        CString shown;
        std::vector<Step> steps{std::function<void()>([&] {
            if (CWnd* href = sheet->GetPage(0)->GetDlgItem(IDC_SERVERPAGES_HREF))
                href->GetWindowText(shown);
        })};
        steps.insert(steps.end(), row.steps.begin(), row.steps.end());
        steps.push_back(OK());
        SheetRun run(*sheet, steps);
        EXPECT_EQ("docs/a.htm", std::string(shown.GetString()));
        EXPECT_EQ(row.expected, page.Text());
    }
}

} // namespace
