/*
 * Checks element selectors against a hand-built page outline: parsing the selector text, listing
 * the matching elements, and narrowing them to one element or an error. MakeOutline gives most
 * tests the same page, and the order in which it adds elements fixes the indices that the tables
 * expect. A selector has to parse before it can be matched against the outline or handed to
 * SelectOne, which also takes a LineIndex so that its messages can name lines. One test looks up
 * offsets in PageOutline without a selector, and the last one feeds random text through parsing
 * and selection.
 */
#include "app/LineIndex.h"
#include "app/PageOutline.h"
#include "app/Selector.h"

#include <gtest/gtest.h>
#include <random>

namespace tagprops::app {
namespace {

// A small page as the tree would outline it:
//   line 1: <TABLE id=main class="grid wide">
//   line 2:   <TR><TD class=a>      (row 1, cell 1)
//   line 3:       <TD align=Left>   (row 1, cell 2)
//   line 4:   <TR><TD class="b a">  (row 2, cell 1)
//   line 5: <div><td data-x="1 2">  (a stray cell outside the table)
//   line 6: <jsp:useBean id=cart>
PageOutline MakeOutline(std::string& text) {
    // The caller keeps the text because a LineIndex over it must turn the begin offsets computed
    // below back into the same line numbers.
    text = "<TABLE>\n<TR><TD>\n<TD>\n<TR><TD>\n<div><td>\n<jsp:useBean>\n";
    PageOutline outline;
    auto add = [&](const char* tag, std::initializer_list<PageOutline::Attribute> attributes, int parent,
                   std::size_t line) {
        std::size_t begin = 0;
        for (std::size_t seen = 1; seen < line; ++begin)
            seen += text[begin] == '\n';
        // Elements on one line share a begin offset, and each span runs to the end of the text, so
        // the nesting in this outline comes from the parent index, not from the spans. Size() is
        // read before the element goes in, so it is 0 for TABLE.
        outline.Add({tag, parent, begin, text.size(), outline.Size()}, attributes);
    };
    // The number in each trailing comment is the element's index; parents are named by it, and -1
    // means no parent. Inserting an element in the middle shifts the later indices and with them
    // the expected values in the tables below.
    add("TABLE", {{"id", "main"}, {"class", "grid wide"}}, -1, 1); // 0
    add("TR", {}, 0, 2);                                           // 1
    add("TD", {{"class", "a"}}, 1, 2);                             // 2
    add("TD", {{"ALIGN", "Left"}}, 1, 3);                          // 3
    add("TR", {}, 0, 4);                                           // 4
    add("TD", {{"class", "b a"}}, 4, 4);                           // 5
    add("div", {}, -1, 5);                                         // 6
    // Written in lower case, unlike the other cells, so that the selector "td" has to find both
    // spellings.
    add("td", {{"data-x", "1 2"}}, 6, 5);                          // 7
    add("jsp:useBean", {{"id", "cart"}}, -1, 6);                   // 8
    return outline;
}

struct MatchCase {
    const char* selector;
    // Indices into the MakeOutline page. An empty list means that the selector parses but finds
    // nothing, which is different from a parse error.
    std::vector<std::size_t> matches;
};

// GoogleTest finds PrintTo through the namespace of its argument and uses it to show the
// parameter, so it must stay in the same namespace as the struct.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.selector;
}

class SelectorMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(SelectorMatchTest, MatchesInDocumentOrder) {
    std::string text;
    PageOutline outline = MakeOutline(text);
    std::string error;
    auto selector = Selector::Parse(GetParam().selector, error);
    // Ends the test on a failed parse, before the selector is dereferenced below.
    ASSERT_TRUE(selector) << error;
    // Comparing vectors checks order and repetition too: a cell must be listed once, however many
    // of its ancestors fit the earlier steps.
    EXPECT_EQ(selector->MatchAll(outline), GetParam().matches);
}

// For ".wide td.a", the class list "grid wide" of element 0 satisfies the first step, and of the
// cells below it 2 ("a") and 5 ("b a") carry the class, while 3 has none. In "jsp:useBean:nth(1)"
// the first colon belongs to the tag name and only the second starts the position.
INSTANTIATE_TEST_SUITE_P(Cases, SelectorMatchTest,
                         testing::Values(MatchCase{"td", {2, 3, 5, 7}},            // tag ignores case
                                         MatchCase{"table td", {2, 3, 5}},         // descendant, any depth
                                         MatchCase{"table tr td", {2, 3, 5}},      // every step matched
                                         MatchCase{"tr table", {}},                // order matters
                                         MatchCase{"div td", {7}},                 // only inside div
                                         MatchCase{"#main", {0}},                  // id without tag
                                         MatchCase{"#Main", {}},                   // values keep case
                                         MatchCase{".a", {2, 5}},                  // class is a word list
                                         MatchCase{".b.a", {5}},                   // both classes
                                         MatchCase{".wide td.a", {2, 5}},          // compound ancestor
                                         MatchCase{"[align]", {3}},                // attr name ignores case
                                         MatchCase{"td[align=Left]", {3}},         // exact value
                                         MatchCase{"td[align=left]", {}},          // value keeps case
                                         MatchCase{"[data-x=\"1 2\"]", {7}},       // quoted value
                                         MatchCase{"[data-x='1 2']", {7}},         // single quotes
                                         MatchCase{"jsp:usebean#cart", {8}},       // prefixed tag name
                                         MatchCase{"jsp:useBean:nth(1)", {8}},     // prefix before :nth
                                         MatchCase{"  table   td  ", {2, 3, 5}})); // blanks around

struct ErrorCase {
    const char* selector;
    // A fragment that the error must contain, so the wording around it may change freely.
    const char* reason;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.selector;
}

class SelectorErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SelectorErrorTest, SaysWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(Selector::Parse(GetParam().selector, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// In td[a="x] the open quote takes in the bracket, so the complaint is about the quote and not
// about a missing ']'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorErrorTest,
    testing::Values(ErrorCase{"", "names no element"}, ErrorCase{"td:nth(0)", "at least 1"},
                    ErrorCase{"td:nth(x)", "whole number"}, ErrorCase{"td:nth(2", "expected ')'"},
                    ErrorCase{"td:nth(1) tr", "must end"}, ErrorCase{"td[align", "expected ']'"},
                    ErrorCase{"td[=x]", "attribute name"}, ErrorCase{"td[a=\"x]", "unterminated"},
                    ErrorCase{"td#", "name after"}, ErrorCase{"td>tr", "unexpected '>'"}));

struct SelectOneCase {
    const char* selector;
    // The expected index, or nullopt when SelectOne must refuse; the message is compared only in
    // that second case.
    std::optional<std::size_t> element;
    const char* message; // part of the error when there is no element
};

void PrintTo(const SelectOneCase& c, std::ostream* os) {
    *os << c.selector;
}

class SelectOneTest : public testing::TestWithParam<SelectOneCase> {};

TEST_P(SelectOneTest, NamesExactlyOneElement) {
    std::string text;
    PageOutline outline = MakeOutline(text);
    // Has to come after MakeOutline, which fills the text.
    LineIndex lines(text);
    std::string error;
    auto selector = Selector::Parse(GetParam().selector, error);
    ASSERT_TRUE(selector) << error;
    SelectionResult result = SelectOne(*selector, GetParam().selector, outline, lines);
    EXPECT_EQ(result.element, GetParam().element);
    if (!GetParam().element) {
        EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
    }
}

// The position counts from 1 over all matches on the page, not within a row or parent. "td"
// matches 2, 3, 5 and 7, so :nth(2) is element 3 and :nth(4) is element 7 in the div. Without a
// position those four are ambiguous, and the message gives their lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectOneTest,
    testing::Values(SelectOneCase{"table", 0, ""}, SelectOneCase{"td:nth(2)", 3, ""},
                    SelectOneCase{"td:nth(4)", 7, ""},
                    SelectOneCase{"td", std::nullopt, "matches 4 elements (lines 2, 3, 4, 5)"},
                    SelectOneCase{"td:nth(5)", std::nullopt, "asks for match 5 but 4 elements match"},
                    SelectOneCase{"form", std::nullopt, "matches no element"}));

TEST(SelectorTest, LongMatchListsAreCut) {
    std::string text(20, '\n');
    PageOutline outline;
    for (std::size_t i = 0; i < 8; ++i)
        outline.Add({"p", -1, i, i + 1, i});
    std::string error;
    auto selector = Selector::Parse("p", error);
    ASSERT_TRUE(selector);
    SelectionResult result = SelectOne(*selector, "p", outline, LineIndex(text));
    EXPECT_NE(result.error.find("matches 8 elements (lines 1, 2, 3, 4, 5, ...)"), std::string::npos)
        << result.error;
}

TEST(PageOutlineTest, InnermostAtFindsTheDeepestHolder) {
    // <a>  <b> </b> <c> </c>  </a> as spans [0,100) [10,20) [30,40), and d after a.
    PageOutline outline;
    // The nesting is given twice, by parent index and by span, and the two must agree: b and c
    // name element 0 as parent and lie inside its span.
    outline.Add({"a", -1, 0, 100, 0});
    outline.Add({"b", 0, 10, 20, 1});
    outline.Add({"c", 0, 30, 40, 2});
    outline.Add({"d", -1, 100, 110, 3});
    struct Case {
        std::size_t offset;
        std::optional<std::size_t> element;
    };
    // Spans include their begin and exclude their end. Offset 19 is still in b, 20 is back in a,
    // and 100 is the end of a but the first offset of d. Offset 110 is past the end of d and has
    // no holder.
    for (Case c : {Case{0, 0}, Case{10, 1}, Case{19, 1}, Case{20, 0}, Case{35, 2}, Case{99, 0}, Case{100, 3},
                   Case{110, std::nullopt}})
        EXPECT_EQ(outline.InnermostAt(c.offset), c.element) << "offset " << c.offset;
}

} // namespace
} // namespace tagprops::app

namespace tagprops::app {
namespace {

TEST(SelectorTest, ArbitraryTextNeverCrashes) {
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(11);
    // Mostly selector punctuation, so that many texts get some way into the parser. The last bytes
    // include a two-byte UTF-8 character, which picking byte by byte can split.
    const std::string alphabet = "td#.[]=\"':nth() 0123a-_%@\xc3\xa9\t";
    std::string text;
    PageOutline outline = MakeOutline(text);
    LineIndex lines(text);
    for (int round = 0; round < 3000; ++round) {
        std::string selectorText;
        // Lengths run from 0 to 23, so the empty selector can come up as well.
        int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            selectorText += alphabet[random() % alphabet.size()];
        std::string error;
        auto selector = Selector::Parse(selectorText, error);
        if (!selector) {
            EXPECT_FALSE(error.empty()) << selectorText;
            continue;
        }
        SelectionResult result = SelectOne(*selector, selectorText, outline, lines);
        // Exactly one of the two must be set: an element without an error, or an error without an
        // element.
        EXPECT_NE(result.element.has_value(), !result.error.empty()) << selectorText;
    }
}

} // namespace
} // namespace tagprops::app
