/*
 * Tests ParseCommandLine through its three outcomes: options for a valid line, a usage error, and
 * help text. Options are present only in the first case; the other two are told apart by the exit
 * code, with the text in error or in output.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    CommandLineResult result = ParseCommandLine(
        {"run", "shop.jsp", "--select", "td:nth(2)", "--design", "--create", "--from-script-editor",
         "--target", "web", "--buttons", "3", "--script", "-", "--out", "t.txt", "--json"});
    // An ASSERT rather than an EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(result.options) << result.error;
    const Options& options = *result.options;
    EXPECT_EQ(options.command, Command::Run);
    EXPECT_EQ(options.page, "shop.jsp");
    EXPECT_EQ(options.select, "td:nth(2)");
    EXPECT_FALSE(options.at);
    EXPECT_TRUE(options.design);
    EXPECT_TRUE(options.create);
    EXPECT_TRUE(options.fromScriptEditor);
    EXPECT_EQ(options.target, "web");
    EXPECT_EQ(options.buttons, 3);
    // A lone "-" must be taken as the value of --script and not as the start of another option.
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.out, "t.txt");
    EXPECT_TRUE(options.json);

    // A short line shows what holds when options are left out: buttons is 7 and target is unset.
    CommandLineResult show = ParseCommandLine({"show", "index.html", "--at", "3:14"});
    ASSERT_TRUE(show.options) << show.error;
    EXPECT_EQ(show.options->command, Command::Show);
    EXPECT_EQ(show.options->at, "3:14");
    EXPECT_EQ(show.options->buttons, 7);
    EXPECT_FALSE(show.options->target);
}

TEST(CommandLineTest, BadArgumentsExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        // A fragment to be found in the message, not the whole text, so wording around it may
        // change.
        const char* error;
    };
    // The cases cover missing arguments, options that exclude each other, values that are refused,
    // and options given to the wrong command. With --buttons, 8 is refused, while the test above
    // accepts 3.
    for (const Case& c : {
             Case{{}, "subcommand"},
             Case{{"frob", "x.html"}, "unknown command \"frob\""},
             Case{{"show"}, "PAGE"},
             Case{{"show", "x.html", "--select", "a", "--at", "1:1"}, "excludes"},
             Case{{"run", "x.html"}, "--script"},
             Case{{"show", "x.html", "--target", "asp"}, "asp"},
             Case{{"show", "x.html", "--buttons", "8"}, "8"},
             Case{{"show", "x.html", "--script", "s"}, "--script"}, // run's option only
             Case{{"edit", "x.html", "--json"}, "--json"},
         }) {
        CommandLineResult result = ParseCommandLine(c.arguments);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, kExitUsageError);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // Each usage error must also point the user to --help.
        EXPECT_NE(result.error.find("--help"), std::string::npos) << result.error;
    }
}

TEST(CommandLineTest, HelpIsPrintedForTheCommandAsked) {
    struct Case {
        std::vector<std::string> arguments;
        const char* mentions;
    };
    for (const Case& c : {Case{{"--help"}, "run"}, Case{{"run", "--help"}, "--script"},
                          Case{{"show", "--help"}, "--json"}, Case{{"edit", "--help"}, "--design"}}) {
        CommandLineResult result = ParseCommandLine(c.arguments);
        // Help gives no options either, so a caller cannot take their absence alone as a failure;
        // the exit code is kExitOk here.
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, kExitOk);
        EXPECT_NE(result.output.find(c.mentions), std::string::npos) << result.output;
    }
}

TEST(CommandLineTest, BatchOptionsTakeSeveralPagesOnlyWithEach) {
    CommandLineResult batch = ParseCommandLine({"run", "a.html", "site", "b.jsp", "--select", "img", "--each",
                                                "--diff", "--jobs", "4", "--script", "s"});
    ASSERT_TRUE(batch.options) << batch.error;
    // The first path goes to page and the rest to morePages, in the order given. A folder such as
    // "site" is kept as it was written and not expanded by the parser.
    EXPECT_EQ(batch.options->page, "a.html");
    EXPECT_EQ(batch.options->morePages, (std::vector<std::string>{"site", "b.jsp"}));
    EXPECT_TRUE(batch.options->each);
    EXPECT_TRUE(batch.options->diff);
    EXPECT_EQ(batch.options->jobs, 4);

    // Each row breaks one rule: two pages without --each, --each with --at in place of --select,
    // --out together with --each, and a second page for show.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } refused[] = {
        {{"run", "a.html", "b.html", "--select", "img", "--script", "s"}, "more than one page needs --each"},
        {{"run", "a.html", "--each", "--at", "1:1", "--script", "s"}, "--each needs --select"},
        {{"run", "a.html", "--each", "--select", "img", "--out", "o", "--script", "s"}, "--out is not taken"},
        {{"show", "a.html", "b.html"}, "not expected: b.html"},
    };
    for (const auto& c : refused) {
        CommandLineResult result = ParseCommandLine(c.arguments);
        // The expected text is printed on failure to show which row went wrong.
        EXPECT_FALSE(result.options) << c.error;
        EXPECT_EQ(result.exitCode, kExitUsageError);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace tagprops::app
