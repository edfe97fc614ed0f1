// The sheet as the program builds it: what the editor's side does around the
// sheet's writes, without a page that writes (the writes are made directly).

#include "app/CommandLine.h"
#include "app/OpenedPage.h"
#include "app/SheetRun.h"
#include "sheet/HTMLTagPropertySheet.h"
#include "tests/app/PageFolderTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tagprops::app {
namespace {

namespace fs = std::filesystem;

class SheetRunTest : public PageFolderTest {
protected:
    Options PageOptions(const std::string& text, bool design) {
        Options options;
        options.page = (m_folder / "page.html").string();
        std::ofstream(options.page, std::ios::binary) << text;
        options.select = "x-note";
        options.design = design;
        return options;
    }
};

TEST_F(SheetRunTest, SourceViewInnerTextGoesIntoThePageAfterEachWrite) {
    Options options = PageOptions("<p><x-note id=n>old <i>text</i></x-note> after</p>", false);
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    SheetRun run(options, page);
    ASSERT_FALSE(run.Build());
    CHTMLTagPropertySheet& sheet = run.Sheet();
    // The sheet got the element's content as source text.
    EXPECT_STREQ(sheet.GetInnerText(), "old <i>text</i>");

    // Changing the sheet's copy alone changes nothing; the write's report does.
    sheet.SetInnerText("new <b>bold</b>");
    EXPECT_FALSE(page.Changed());
    sheet.Saved(FALSE);
    EXPECT_EQ(page.CurrentText(), "<p><x-note id=n>new <b>bold</b></x-note> after</p>");

    sheet.AppendToInnerText(" more");
    sheet.Saved(TRUE);
    EXPECT_EQ(page.CurrentText(), "<p><x-note id=n>new <b>bold</b> more</x-note> after</p>");

    // A write that leaves the inner text alone leaves the content alone.
    sheet.AddAttribute("title", "t");
    sheet.Saved(FALSE);
    EXPECT_EQ(page.CurrentText(), "<p><x-note id=n title=\"t\">new <b>bold</b> more</x-note> after</p>");
    EXPECT_EQ(run.Writes(), 3);
    EXPECT_TRUE(run.SyncError().empty());
}

TEST_F(SheetRunTest, DesignViewWritesGoStraightIntoThePage) {
    Options options = PageOptions("<p><x-note id=n>old</x-note></p>", true);
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    SheetRun run(options, page);
    ASSERT_FALSE(run.Build());
    run.Sheet().AddAttribute("title", "a \"quoted\" value");
    run.Sheet().Saved(FALSE);
    EXPECT_EQ(page.CurrentText(), "<p><x-note id=n title='a \"quoted\" value'>old</x-note></p>");
    EXPECT_EQ(run.Writes(), 1);
}

TEST_F(SheetRunTest, AfterWriteHookRunsOncePerWrite) {
    Options options = PageOptions("<x-note>a</x-note>", false);
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    SheetRun run(options, page);
    ASSERT_FALSE(run.Build());
    std::vector<std::string> seen;
    run.SetAfterWrite([&] { seen.push_back(page.CurrentText()); });
    run.Sheet().SetInnerText("b");
    run.Sheet().Saved(TRUE);
    run.Sheet().Saved(FALSE);
    // The hook sees the page with the inner text already in it.
    EXPECT_EQ(seen, (std::vector<std::string>{"<x-note>b</x-note>", "<x-note>b</x-note>"}));
}

} // namespace
} // namespace tagprops::app
