/*
 * Tests how CssDeclarationList reads and edits an inline style in place. The cases build a list
 * from text, read or change a declaration by name and compare the whole text after an edit, so a
 * change to neighbouring bytes shows up. Names match without regard to case, and a refused edit
 * must leave the text as it was.
 */
#include "host/design/CssDeclarationList.h"

#include <gtest/gtest.h>

using tp::design::CssDeclarationList;

namespace {

// Odd but valid inline styles: read and written back without edits they come back byte for byte.
TEST(CssDeclarationList, UneditedTextRoundTrips) {
    // Among these are broken declarations, semicolons inside quotes, url() or a comment, and
    // strings or comments that never end; parsing must not repair them.
    for (const char* text : {
             "",
             "color:red",
             "  COLOR : Red ;; ",
             "color: red; -webkit-foo: bar",
             "font-family: 'A; B', \"C}D\"; margin: 0 /* top; right */ auto",
             "background: url(a;b.png) no-repeat !important;",
             "background-image: url(\"x).png\")",
             "/* only a comment */",
             "content: '\\'; color: x'; width: 10px",
             "color: red; broken; : nothing; width:",
             "color: 'unterminated; width: 1px",
             "margin: 0 /* unterminated",
         })
        EXPECT_EQ(CssDeclarationList(text).Text(), text) << text;
}

TEST(CssDeclarationList, ReadsTheDeclarationInForce) {
    // The second color wins over the first, quotes shield the semicolon in 'A;B', and the comment
    // in margin is dropped with the blanks around it becoming one, which gives "0 auto".
    CssDeclarationList list("COLOR: red; color: blue !IMPORTANT; font-family: 'A;B'; margin: 0 /* x */ auto");
    EXPECT_EQ(list.Value("color"), "blue");
    EXPECT_TRUE(list.IsImportant("Color"));
    EXPECT_EQ(list.Value("font-family"), "'A;B'");
    EXPECT_EQ(list.Value("margin"), "0 auto");
    EXPECT_FALSE(list.Value("width"));
}

struct EditCase {
    const char* before;
    const char* name;
    const char* value;
    bool important;
    const char* after;
};

// An edit rewrites the declaration it names; everything else, unknown declarations and comments too, stays.
TEST(CssDeclarationList, EditsTouchOnlyTheirDeclaration) {
    // Appending adds what is missing of "; ": after "color:red;" a blank, after "color: red; "
    // nothing. An equal value leaves the text alone. A new value keeps the name's spelling but
    // rewrites the blanks around the colon, and an empty value removes the declaration with one
    // separator.
    const EditCase cases[] = {
        {"", "color", "red", false, "color: red"},
        {"color:red", "margin", "0 4px", false, "color:red; margin: 0 4px"},
        {"color:red;", "margin", "0", false, "color:red; margin: 0"},
        {"color: red; ", "margin", "0", false, "color: red; margin: 0"},
        {"color: red; -webkit-foo: bar", "color", "blue", false, "color: blue; -webkit-foo: bar"},
        {"/* c */ COLOR : red ;width:1px", "color", "blue", true, "/* c */ COLOR: blue !important;width:1px"},
        {"color: red; -webkit-foo: bar", "Color", "red", false, "color: red; -webkit-foo: bar"},
        {"color: red; margin: 0", "margin", "", false, "color: red"},
        {"color: red; margin: 0", "color", "", false, "margin: 0"},
        {"background: url(a;b.png); x-y: 1", "background", "url('c.png')", false,
         "background: url('c.png'); x-y: 1"},
        {"font-family: serif", "font-family", "\"A \\\"B\\\"\", serif", false,
         "font-family: \"A \\\"B\\\"\", serif"},
    };
    for (const EditCase& c : cases) {
        CssDeclarationList list(c.before);
        EXPECT_TRUE(list.Set(c.name, c.value, c.important)) << c.before;
        EXPECT_EQ(list.Text(), c.after) << c.before;
    }
}

// A value may never close its declaration, block or string early: such a value is refused and nothing
// changes.
TEST(CssDeclarationList, RefusesValuesThatWouldEndTheirDeclaration) {
    // Each value holds a bare semicolon or brace, an unbalanced parenthesis, an open string or
    // comment, a line break in a string, or a final backslash that would escape what follows.
    for (const char* value : {"red; background: url(evil)", "red }", "{", "'open", "url(a", "a)", "x /* open",
                              "\"a\nb\"", "x\\"}) {
        CssDeclarationList list("color: blue");
        EXPECT_FALSE(list.Set("color", value)) << value;
        EXPECT_EQ(list.Text(), "color: blue") << value;
    }
    CssDeclarationList list("color: blue");
    EXPECT_FALSE(list.Set("co lor", "red"));
    EXPECT_FALSE(list.Set("", "red"));
    EXPECT_TRUE(list.Set("content", "'a;b' \"<\\\"\""));
    EXPECT_EQ(list.Value("content"), "'a;b' \"<\\\"\"");
}

TEST(CssDeclarationList, RemovingWhatWasAddedGivesTheTextBack) {
    for (const char* text : {"color:red", "color: red; ", "/* c */", ""}) {
        CssDeclarationList list(text);
        ASSERT_TRUE(list.Set("margin", "0"));
        // Removal has to take back the separator that Set added as well.
        list.Remove("margin");
        EXPECT_EQ(list.Text(), text) << text;
    }
}

} // namespace
