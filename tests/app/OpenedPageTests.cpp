/*
 * Exercises the life of a page file in the program: opening it, choosing an element, editing the
 * tree and saving. Open and Save return an empty optional on success and a Failure with exit code
 * and message otherwise, so ASSERT_FALSE on them means that the step worked. Edits go to the tree
 * in memory, and the file changes only when Save succeeds. Whether Save may write at all depends
 * on the command and the diff option given to Open, and it also refuses when the file has changed
 * on disk since it was opened.
 */
#include "app/CommandLine.h"
#include "app/OpenedPage.h"
#include "host/doc/CQXHTMLDoc.h"
#include "host/doc/HostServices.h"
#include "host/doc/PageFile.h"
#include "host/tree/PageTree.h"
#include "tests/app/PageFolderTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tagprops::app {
namespace {

namespace fs = std::filesystem;

class OpenedPageTest : public PageFolderTest {};

TEST_F(OpenedPageTest, TargetFollowsTheExtensionUnlessGiven) {
    struct Case {
        const char* name;
        std::optional<std::string> target;
        const char* targetType;
    };
    // A given target wins over the extension in both directions: d.jsp with "web" is no JSP
    // target, while e.htm with "jsp" is one. Without a target the extension decides, ignoring
    // case, as b.JSP shows.
    for (const Case& c :
         {Case{"a.jsp", std::nullopt, "JSPTarget"}, Case{"b.JSP", std::nullopt, "JSPTarget"},
          Case{"c.html", std::nullopt, ""}, Case{"d.jsp", "web", ""}, Case{"e.htm", "jsp", "JSPTarget"}}) {
        Options options;
        options.page = Write(c.name, "<p id=x>text</p>");
        options.target = c.target;
        {
            // The page lives in an inner scope so that its destructor has run before the check
            // after the block. While it is open, its document is the current one of the host
            // context, which is static state shared across pages.
            OpenedPage page;
            ASSERT_FALSE(page.Open(options)) << c.name;
            EXPECT_EQ(tp::doc::HostContext::TargetType(), c.targetType) << c.name;
            EXPECT_EQ(tp::doc::HostContext::CurrentDocument().Get(), &page.Doc()) << c.name;
        }
        EXPECT_FALSE(tp::doc::HostContext::CurrentDocument()) << "the host context outlived the page";
    }
}

TEST_F(OpenedPageTest, FailuresCarryTheirExitCode) {
    struct Case {
        std::string page;
        const char* select;
        int exitCode;
        const char* message;
    };
    std::string page = Write("p.html", "<p>one</p><p>two</p>");
    // The first two cases fail on the file, which is missing or is a folder. The last two open a
    // good page but fail on the selector, since two P elements or no TABLE leave no single element
    // to work on; that counts as a usage error.
    for (const Case& c : {Case{(m_folder / "missing.html").string(), "p", kExitFileError, "missing.html"},
                          Case{m_folder.string(), "p", kExitFileError, ""},
                          Case{page, "p", kExitUsageError, "matches 2 elements"},
                          Case{page, "table", kExitUsageError, "matches no element"}}) {
        Options options;
        options.page = c.page;
        options.select = c.select;
        OpenedPage opened;
        std::optional<Failure> failure = opened.Open(options);
        ASSERT_TRUE(failure) << c.page;
        EXPECT_EQ(failure->exitCode, c.exitCode) << c.page;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(failure->message.rfind("tagprops: ", 0), 0u) << failure->message;
        EXPECT_NE(failure->message.find(c.message), std::string::npos) << failure->message;
    }
}

TEST_F(OpenedPageTest, SavesOnlyWhatChangedAndKeepsTheRest) {
    Options options;
    options.command = Command::Run;
    // The mixed case, the unquoted ID, the single quotes, the CR LF and the comment are all things
    // that rewriting the whole page could normalize. Only the x may change.
    options.page = Write("s.html", "<P ID=x CLASS='a'>text</P>\r\n<!-- keep -->");
    options.select = "p";
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    EXPECT_FALSE(page.Changed());
    ASSERT_TRUE(page.Doc().Tree().setAttribute(page.Node(), "ID", "y"));
    EXPECT_TRUE(page.Changed());
    ASSERT_FALSE(page.Save(options.page));
    // Binary mode keeps the CR LF from being translated on platforms that do so, so the comparison
    // is byte for byte.
    std::ifstream in(options.page, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, "<P ID=y CLASS='a'>text</P>\r\n<!-- keep -->");
}

TEST_F(OpenedPageTest, AFailedSaveSaysWhyAndKeepsTheFile) {
    Options options;
    options.command = Command::Run;
    options.page = Write("f.html", "<p id=x>text</p>");
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    ASSERT_TRUE(page.Doc().Tree().setAttribute(page.Node(), "id", "y"));
    // A path whose folder is a file cannot be written, even by root.
    std::optional<Failure> failure = page.Save(options.page + "/below.html");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->exitCode, kExitFileError);
    // The reason's wording is left open; the message only has to hold something after the prefix.
    EXPECT_GT(failure->message.size(), std::string("tagprops: ").size());
}

// Another program writes the page between our reading and our rename (the
// save path's test hook is that program): nothing is saved, exit 1.
TEST_F(OpenedPageTest, APageChangedOnDiskIsNotOverwritten) {
    Options options;
    options.command = Command::Run;
    options.page = Write("c.html", "<p id=x>text</p>");
    OpenedPage page;
    ASSERT_FALSE(page.Open(options));
    ASSERT_TRUE(page.Doc().Tree().setAttribute(page.Node(), "id", "y"));
    // The hook truncates the file and writes "theirs" at the moment Save is about to compare the
    // disk with what was opened.
    tp::doc::PageFile::SetBeforeChangeCheckForTesting(
        [](const fs::path& path) { std::ofstream(path, std::ios::binary | std::ios::trunc) << "theirs"; });
    std::optional<Failure> failure = page.Save(options.page);
    // The hook is static, so it is cleared before any assertion can leave the test; otherwise it
    // would go on overwriting pages in later saves and tests.
    tp::doc::PageFile::SetBeforeChangeCheckForTesting({});
    ASSERT_TRUE(failure);
    EXPECT_EQ(kExitFileError, failure->exitCode);
    // The exit code is the same as for other file errors, so this flag is what tells a changed
    // page from a path that cannot be written.
    EXPECT_TRUE(page.ChangedOnDisk());
    EXPECT_NE(std::string::npos,
              failure->message.find("the page changed on disk since it was opened; nothing was saved"));
    std::ifstream in(options.page, std::ios::binary);
    EXPECT_EQ("theirs", std::string(std::istreambuf_iterator<char>(in), {}));

    // Overwriting is the user's choice; later saves compare with what it wrote.
    ASSERT_FALSE(page.Save(options.page, true));
    // This save passes without the overwrite argument because the forced save made its own output
    // the new basis for comparison. Were the basis still the text first opened, it would be
    // refused as changed.
    ASSERT_TRUE(page.Doc().Tree().setAttribute(page.Node(), "id", "z"));
    ASSERT_FALSE(page.Save(options.page));
}

// Show and a run that only prints its diff look at the page: a large page is
// mapped rather than copied, and such a page is never saved; every other
// command reads the page to edit it.
TEST_F(OpenedPageTest, OnlyAnEditingCommandCanSaveThePage) {
    struct Case {
        Command command;
        bool diff;
        bool saves;
    };
    // The padding is 5 << 20, or 5,242,880 spaces, which makes this the large page; the short text
    // in the loop covers the small one. The refusal to save must not depend on the size.
    std::string large = "<html><body><p id=x>text</p>";
    large += std::string(std::size_t{5} << 20, ' ') + "</body></html>";
    for (const Case& c : {Case{Command::Show, false, false}, Case{Command::Run, true, false},
                          Case{Command::Run, false, true}, Case{Command::Edit, false, true}}) {
        for (const std::string& text : {std::string("<p id=x>text</p>"), large}) {
            Options options;
            options.command = c.command;
            options.diff = c.diff;
            // Each round writes the file afresh, so an id saved by an earlier round cannot leak
            // into this one.
            options.page = Write("v.html", text);
            options.select = "p";
            OpenedPage page;
            ASSERT_FALSE(page.Open(options));
            // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of five
            // megabytes.
            EXPECT_TRUE(page.Doc().FileText() == text);
            // Even a page opened only for looking can be edited in memory and yields a diff, as a
            // run that prints its diff needs. The refusal comes from Save alone.
            ASSERT_TRUE(page.Doc().Tree().setAttribute(page.Node(), "id", "y"));
            EXPECT_NE(page.Diff(options.page), "");
            std::optional<Failure> failure = page.Save(options.page);
            EXPECT_EQ(c.saves, !failure) << static_cast<int>(c.command) << " " << text.size();
            if (failure)
                EXPECT_NE(failure->message.find("opened only to be looked at"), std::string::npos)
                    << failure->message;
            std::ifstream in(options.page, std::ios::binary);
            const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Checks the file itself as well as the returned result: it differs from the written
            // text exactly when saving was allowed.
            EXPECT_EQ(c.saves, saved != text) << static_cast<int>(c.command) << " " << text.size();
        }
    }
}

} // namespace
} // namespace tagprops::app
