/*
 * Tests batch runs on real files in the fixture's folder: first how given paths and folders become
 * a list of pages, then how one parsed script is applied to several pages when one of them is
 * missing.
 */
#include "app/BatchRun.h"
#include "app/CommandLine.h"
#include "app/ScriptParser.h"
#include "tests/app/PageFolderTest.h"

namespace tagprops::app {
namespace {

namespace fs = std::filesystem;

class BatchRunTest : public PageFolderTest {};

TEST_F(BatchRunTest, FoldersGiveTheirPagesSortedAndEveryPageOnce) {
    fs::create_directories(m_folder / "site" / "b");
    const std::string one = Write("one.html", "");
    Write("site/b/z.JSP", "");
    Write("site/b/a.htm", "");
    Write("site/a.html", "");
    Write("site/style.css", "");
    Write("site/page.jspf", "");
    const std::string site = (m_folder / "site").string();
    // The file site/a.html is given twice, through its folder and by name, and must appear once.
    // The missing file stays in the list, so that the run can report it.
    std::vector<std::string> pages =
        CollectBatchPages({one, site, site + "/a.html", (m_folder / "missing.html").string()});
    EXPECT_EQ(pages, (std::vector<std::string>{one, site + "/a.html", site + "/b/a.htm", site + "/b/z.JSP",
                                               (m_folder / "missing.html").string()}));
}

// A page that cannot be read is reported and the others are still edited and
// saved, in parallel workers or one after the other alike.
TEST_F(BatchRunTest, APageThatCannotBeReadStopsNoOther) {
    for (int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        // Written anew in each round, because the round before has already changed both pages.
        const std::string a = Write("a.html", "<p><img src=\"x.png\"></p>\n");
        const std::string b = Write("b.html", "<img src=\"y.png\" alt=old>\n");
        const std::string missing = (m_folder / "missing.html").string();
        ScriptError error;
        std::optional<Script> script = ScriptParser::Parse("set \"Alternative Text\" new\nclick OK\n", error);
        ASSERT_TRUE(script);
        Options options;
        options.command = Command::Run;
        options.page = a;
        options.morePages = {missing, b};
        options.select = "img";
        options.each = true;
        options.jobs = jobs;
        testing::internal::CaptureStdout();
        // The missing page sits between the two good ones, so b.html is edited only if the run
        // goes on after the error.
        int code = RunBatch(options, *script);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, kExitFileError) << out;
        EXPECT_EQ(Read(a), "<p><img src=\"x.png\" alt=\"new\"></p>\n");
        // The replaced value stays unquoted as it was in the page, while the attribute added to
        // a.html gets quotes.
        EXPECT_EQ(Read(b), "<img src=\"y.png\" alt=new>\n");
        EXPECT_NE(out.find("summary: 3 pages, 2 changed; 2 elements, 2 edited, 0 refused, 1 errors"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("error: " + missing + ": "), std::string::npos) << out;
    }
}

} // namespace
} // namespace tagprops::app
