/*
 * Checks how script text becomes actions, from the splitting of a line into words up to whole
 * scripts. ScriptLexer::SplitLine cuts one line into tokens, and ScriptParser::Parse turns a
 * complete text into a Script or fills a ScriptError with a line number and a message. Quoting
 * carries meaning through both stages: it joins words, allows escapes, and makes a word plain text
 * where the bare word would be a number, an index or a keyword. The last test feeds random bytes
 * to the parser to check that its errors stay within the script.
 */
#include "app/ScriptLexer.h"
#include "app/ScriptParser.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace tagprops::app {
namespace {

TEST(ScriptLexerTest, SplitsWordsAndQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    for (const Case& c : {
             // Among the cases, the escapes are read left to right: in the fourth, \\n is a
             // backslash followed by the letter n, and the \n after it is a line feed. An empty
             // pair of quotes still counts as a word, and a trailing CR is dropped, so scripts
             // with CR LF line ends work.
             Case{"set #1001 80", {"set", "#1001", "80"}},
             Case{"  set\t\"Width:\"   80  ", {"set", "Width:", "80"}},
             Case{R"(set "Alt text:" "two words")", {"set", "Alt text:", "two words"}},
             Case{R"(set #1 "say \"hi\"\\n\n")", {"set", "#1", "say \"hi\"\\n\n"}},
             Case{R"(set #1 "")", {"set", "#1", ""}},
             Case{"set #1 80\r", {"set", "#1", "80"}},
         }) {
        std::string error;
        auto tokens = ScriptLexer::SplitLine(c.line, error);
        ASSERT_TRUE(tokens) << c.line << ": " << error;
        std::vector<std::string> words;
        for (const ScriptToken& token : *tokens)
            words.push_back(token.text);
        EXPECT_EQ(words, c.words) << c.line;
    }
}

// The line counts from 1, and the reason is only a part of the expected message.
struct BadScript {
    const char* script;
    int line;
    const char* reason;
};

// GoogleTest finds this function by its name and uses it to show the parameter. Going through
// std::string prints the script quoted, with its line feeds escaped, on one line.
void PrintTo(const BadScript& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.script));
}

class ScriptErrorTest : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorTest, NamesTheLineAndTheReason) {
    ScriptError error;
    EXPECT_FALSE(ScriptParser::Parse(GetParam().script, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().reason), std::string::npos) << error.message;
    EXPECT_EQ(error.Describe().rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrorTest,
    testing::Values(
        BadScript{"click OK\n\n# fine\nfrobnicate #3\n", 4, "unknown action \"frobnicate\""},
        BadScript{"\"set\" #1 x", 1, "unknown action"}, BadScript{"set #1 \"open", 1, "unterminated"},
        BadScript{"set #1 \"a\"b", 1, "blank after the closing quote"},
        BadScript{"set #1 a\"b\"", 1, "quote inside a word"},
        BadScript{"set #1 \"C:\\dir\"", 1, "unknown escape \\d"}, BadScript{"set #1", 1, "missing text"},
        BadScript{"set Width 80", 1, "\"Width\" is not a control"},
        BadScript{"set #x 80", 1, "not a dialog item number"},
        BadScript{"set #1 80 90", 1, "unexpected \"90\""}, BadScript{"check #1 yes", 1, "on, off or mixed"},
        BadScript{"choose #1 @x", 1, "not an item index"}, BadScript{"tab", 1, "missing tab"},
        BadScript{"grid #5 edit 1", 1, "missing column"},
        BadScript{"grid #5 edit 1 x y", 1, "column must be a number"},
        BadScript{"grid #5 resize", 1, "unknown grid operation"},
        BadScript{"answer maybe", 1, "yes, no, ok or cancel"},
        BadScript{"dump now", 1, "unexpected \"now\""}));

TEST(ScriptParserTest, NulByteIsAnError) {
    using namespace std::string_view_literals;
    ScriptError error;
    // The sv suffix keeps the full length of the literal. Passed as a plain C string, the script
    // would end at the NUL and the error would be a different one.
    EXPECT_FALSE(ScriptParser::Parse("click OK\nset #1 \"a\0b\"\n"sv, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("NUL"), std::string::npos) << error.message;
}

TEST(ScriptParserTest, ReadsEveryAction) {
    const char* text = "# a comment with an unterminated \" quote\n"
                       "tab 2\n"
                       "tab \"Advanced\"\n"
                       "tab \"3\"\n"
                       "set \"Width:\" \"80 %\"\n"
                       "choose #1002 @3\n"
                       "choose #1002 \"@3\"\n"
                       "check \"&Nowrap\" mixed\n"
                       "click apply\n"
                       "focus #7\n"
                       "grid #1050 edit 0 1 \"new value\"\n"
                       "grid #1050 delete 2\n"
                       "grid #1050 add\n"
                       "grid edit 0 1 x\n"
                       "   \n"
                       "answer No\n"
                       "pick cancel\n"
                       "pick \"cancel\"\n"
                       "DUMP";
    ScriptError error;
    auto script = ScriptParser::Parse(text, error);
    ASSERT_TRUE(script) << error.Describe();
    const auto& a = script->actions;
    ASSERT_EQ(a.size(), 17u);
    EXPECT_EQ(a[0].verb, ActionVerb::Tab);
    EXPECT_EQ(a[0].index, 2);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].text, "Advanced");
    EXPECT_EQ(a[1].index, -1);
    EXPECT_EQ(a[2].text, "3"); // a quoted number is a caption
    EXPECT_EQ(a[2].index, -1);
    EXPECT_EQ(a[3].control.kind, ControlRef::Kind::Label);
    EXPECT_EQ(a[3].control.label, "Width:");
    EXPECT_EQ(a[3].text, "80 %");
    EXPECT_EQ(a[4].control.id, 1002);
    EXPECT_EQ(a[4].index, 3);
    EXPECT_EQ(a[5].index, -1); // a quoted @3 is item text
    EXPECT_EQ(a[5].text, "@3");
    EXPECT_EQ(a[6].check, CheckWanted::Mixed);
    EXPECT_EQ(a[7].control.kind, ControlRef::Kind::Button);
    // The button is written "apply" in the script and stored as "Apply", so later code can compare
    // one spelling.
    EXPECT_EQ(a[7].control.label, "Apply");
    EXPECT_EQ(a[8].verb, ActionVerb::Focus);
    EXPECT_EQ(a[9].gridVerb, GridVerb::Edit);
    EXPECT_EQ(std::tuple(a[9].row, a[9].column, a[9].text), std::tuple(0, 1, std::string("new value")));
    EXPECT_EQ(a[10].gridVerb, GridVerb::Delete);
    EXPECT_EQ(a[10].row, 2);
    EXPECT_EQ(a[11].gridVerb, GridVerb::Add);
    EXPECT_EQ(a[12].control.kind, ControlRef::Kind::OnlyGrid); // the grid left out
    EXPECT_EQ(std::tuple(a[12].row, a[12].column, a[12].text), std::tuple(0, 1, std::string("x")));
    // The answer is stored in lower case, although the script says "No".
    EXPECT_EQ(a[13].text, "no");
    EXPECT_EQ(a[13].line, 16);
    // A bare cancel calls off the pick, while the quoted one below is the text "cancel" to be
    // picked.
    EXPECT_TRUE(a[14].cancel);
    EXPECT_FALSE(a[15].cancel);
    EXPECT_EQ(a[15].text, "cancel");
    EXPECT_EQ(a[16].verb, ActionVerb::Dump);
}

} // namespace
} // namespace tagprops::app

namespace tagprops::app {
namespace {

// Any bytes at all parse or fail with a line number inside the script.
TEST(ScriptParserTest, ArbitraryBytesNeverCrash) {
    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    static constexpr char kAlphabet[] = "set tab grid edit #12\"\\n @x\t\r\n\0\xff OK";
    // The length is given because the alphabet has a NUL inside; without it the string would stop
    // there and lose the \xff byte and the characters after it. The -1 leaves out only the
    // terminator.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1); // with the NUL
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Lengths run from 0 to 59, so empty scripts are tried too.
        int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        ScriptError error;
        auto script = ScriptParser::Parse(text, error);
        int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // A text that happens to parse is accepted as it is; only failures have something to
        // check.
        if (!script) {
            EXPECT_GE(error.line, 1) << text;
            EXPECT_LE(error.line, lines) << text;
            EXPECT_FALSE(error.message.empty()) << text;
        }
    }
}

} // namespace
} // namespace tagprops::app
