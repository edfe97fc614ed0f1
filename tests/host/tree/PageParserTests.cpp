/*
 * Parses small pages into a PageTree and checks three things: the shape of the tree, the values
 * and positions read from its nodes, and that save() gives back the source text. Shapes are
 * compared as the short strings made by dump(). A page is read as JSP unless Markup::Html is
 * passed, and several tests read one text both ways to show where the two differ. Tests that edit
 * a tree check the saved text, and some parse or dump the result again.
 */
#include "host/tree/PageParser.h"
#include "host/tree/PageTree.h"
#include "tests/host/tree/TreeDump.h"

#include <gtest/gtest.h>

namespace tp::tree {
namespace {

using testing::dump;

// One page and the shape expected of it. In the expected string "#" is a text node, parentheses
// hold an element's children and blanks separate siblings. JSP nodes appear by their opener, such
// as "%=", and an end tag that closes nothing appears as itself, such as "</span>".
struct StructureCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as gtest demands.
    const char* name;
    const char* page;
    const char* expected;
};

class StructureTest : public ::testing::TestWithParam<StructureCase> {};

// Both checks matter for broken pages: the tree closes elements where the page does not, yet
// save() must return the text without the missing end tags added or the stray ones dropped.
TEST_P(StructureTest, BuildsTheExpectedTreeAndRoundTrips) {
    const StructureCase& c = GetParam();
    const PageTree tree{std::string(c.page)};
    EXPECT_EQ(dump(tree), c.expected);
    EXPECT_EQ(tree.save(), c.page);
}

// Many cases hang on which open element a tag may close. In "<p>one<div>" the div closes the p,
// but in "<p>a<object><div>" the object stands between them and the p stays open. A "<li>" closes
// the li before it in the same list, not the one around a nested ul. In raw text only the
// element's own end tag counts, so "</div>" inside a script is text, and so is "</scriptx>".
const StructureCase kStructureCases[] = {
    {"Nested", "<html><body><p>a</p></body></html>", "html(body(p(#)))"},
    {"PClosedByBlock", "<p>one<div>two</div><p>three<table><tr><td>x</table>",
     "p(#) div(#) p(#) table(tr(td(#)))"},
    {"PNotClosedPastObject", "<p>a<object><div>b</div></object>", "p(# object(div(#)))"},
    {"LiClosesLi", "<ul><li>a<li>b<ul><li>c</ul><li>d</ul>", "ul(li(#) li(# ul(li(#))) li(#))"},
    {"CellsAndRows", "<table><tr><td>a<td>b<tr><th>c<td>d</table>", "table(tr(td(#) td(#)) tr(th(#) td(#)))"},
    {"Sections", "<table><thead><tr><td>a<tbody><tr><td>b</table>",
     "table(thead(tr(td(#))) tbody(tr(td(#))))"},
    {"Options", "<select><option>a<option>b<optgroup><option>c<optgroup><option>d</select>",
     "select(option(#) option(#) optgroup(option(#)) optgroup(option(#)))"},
    {"DtDd", "<dl><dt>a<dd>b<dt>c</dl>", "dl(dt(#) dd(#) dt(#))"},
    {"VoidAndSelfClosing", "<p>a<br>b<img src=x><span/>c</p>", "p(# br # img span #)"},
    {"StrayEndTag", "<div>a</span>b</div></div>", "div(# </span> #) </div>"},
    {"UnclosedAtEnd", "<div><b>bold<i>both", "div(b(# i(#)))"},
    {"EndTagClosesInner", "<div><b>bold</div>after", "div(b(#)) #"},
    {"CaseInsensitiveEndTag", "<DIV>x</div>", "DIV(#)"},
    {"RawText", "<script>if (a<b) x = '</div>';</script><style>p>b{}</style>", "script(#) style(#)"},
    {"RawTextCaseAndJsp", "<SCRIPT>var a = <%= x %>; // </scriptx></Script >", "SCRIPT(# %= #)"},
    {"TextareaTitle", "<title>a <b> c</title><textarea><p>x</textarea>", "title(#) textarea(#)"},
    {"CommentsDoctypePi", "<!DOCTYPE html><?xml version=\"1.0\"?><!-- c --><!bogus>x",
     "!DOCTYPE ? !-- !-- #"},
    {"LessThanAsText", "a < b <3 <= c <", "#"},
    {"JspConstructs", "<%@ page import=\"java.util.*\" %><% int i; %><%= i %><%! int j; %><%-- <p> --%>",
     "%@ % %= %! %--"},
    {"JspInsideTag", "<input <%= checked ? \"checked\" : \"\" %> name=a>", "input"},
    {"JspActionsAndTaglib", "<jsp:useBean id=\"b\" class=\"B\"/><c:if test=\"${x}\"><b>y</b></c:if>",
     "jsp:useBean c:if(b(#))"},
    {"JspInsideRawText", "<style><% if (x) { %>p{}<% } %></style>", "style(% # %)"},
    {"UnterminatedComment", "<p>a<!-- never closed <div>", "p(# !--)"},
    {"UnterminatedJsp", "<p>a<% never closed <div>", "p(# %)"},
    {"UnterminatedTag", "<p>a<div class=\"x", "p(#) div"},
    {"UnterminatedScript", "<script>var a;", "script(#)"},
    // Names are compared by their first eight bytes and their size, then in full.
    {"LongClassifiedNames", "<p>a<BLOCKQUOTE>b</blockquote><p>c<blockquotf>d<figcaptionx>e",
     "p(#) BLOCKQUOTE(#) p(# blockquotf(# figcaptionx(#)))"},
    {"NamesAlikeInTheirFirstEightBytes", "<abcdefghij><abcdefghik>x</ABCDEFGHIJ>y",
     "abcdefghij(abcdefghik(#)) #"},
    {"EndTagOfAnOuterElement", "<ul><li><b>x</ul>y", "ul(li(b(#))) #"},
    // End tags that look like the innermost element's at first sight.
    {"EndTagNameLongerThanTheOpenOne", "<b>x</bb>y</b>", "b(# </bb> #)"},
    {"EndTagNameShorterThanTheOpenOne", "<bb>x</b>y</BB>", "bb(# </b> #)"},
    {"EndTagWithBlanksOrSlash", "<b><i>x</i >y</b/>z", "b(i(#) #) #"},
    {"EndTagsAtTheEndOfThePage", "<i><b>x</b></i", "i(b(#))"},
};

INSTANTIATE_TEST_SUITE_P(Pages, StructureTest, ::testing::ValuesIn(kStructureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In a page that is not JSP, "<%" is text as a browser reads it: it no longer
// hides the elements after it, inside content, tags, values or raw text.
TEST(PageParserTest, HtmlPagesReadJspOpenersAsText) {
    // The same page with its shape in each reading. In "<p>50<% off</p>..." the unclosed block
    // takes the rest of a JSP page, while HTML still finds the div. In "<input <%= x %>><b>" HTML
    // ends the tag at the ">" of "%>", which leaves the second ">" as a text node. In
    // "<a<%x>y</a>" HTML takes "a<%x" as the name, so "</a>" matches nothing.
    const struct {
        const char* page;
        const char* jsp;
        const char* html;
    } cases[] = {
        {"<p>50<% off</p><div id=x>y</div>", "p(# %)", "p(#) div(#)"},
        {"<p>a <%= b %> c</p>", "p(# %= #)", "p(#)"},
        {"<%@ page x %><b>y</b>", "%@ b(#)", "# b(#)"},
        {"<input <%= x %>><b>y</b>", "input b(#)", "input # b(#)"},
        {"<a title=\"<% \" %>\">x</a><b>y</b>", "a(#) b(#)", "a(#) b(#)"},
        {"<script>a <% b</script><b>y</b>", "script(# %)", "script(#) b(#)"},
        {"<a<%x>y</a>", "a", "a<%x(# </a>)"},
    };
    for (const auto& c : cases) {
        // Leaving out the second argument reads the page as JSP.
        const PageTree jsp{std::string(c.page)};
        const PageTree html{std::string(c.page), Markup::Html};
        EXPECT_EQ(dump(jsp), c.jsp) << c.page;
        EXPECT_EQ(dump(html), c.html) << c.page;
        EXPECT_EQ(html.save(), c.page);
        EXPECT_EQ(html.markup(), Markup::Html);
    }
}

// Values written into an HTML page are escaped by HTML's rules alone: a quote
// inside "<% %>" would end the value there, and an unclosed "<%" is harmless.
TEST(PageParserTest, ValuesWrittenIntoHtmlPagesIgnoreJspBlocks) {
    // For the value <%= "x" %> a JSP page can keep double quotes around it, since quotes inside a
    // block do not end the value; an HTML page needs single quotes. In "50<% off" JSP must write
    // "<" as "&lt;", or the open block would run past the closing quote, while HTML writes it
    // unchanged.
    const struct {
        Markup markup;
        const char* value;
        const char* written;
    } cases[] = {
        {Markup::Jsp, "<%= \"x\" %>", "<a title=\"<%= \"x\" %>\">"},
        {Markup::Html, "<%= \"x\" %>", "<a title='<%= \"x\" %>'>"},
        {Markup::Jsp, "50<% off", "<a title=\"50&lt;% off\">"},
        {Markup::Html, "50<% off", "<a title=\"50<% off\">"},
    };
    for (const auto& c : cases) {
        PageTree tree{std::string("<a>"), c.markup};
        const NodeId a = tree.firstChild(tree.root());
        ASSERT_TRUE(tree.setAttribute(a, "title", c.value));
        EXPECT_EQ(tree.save(), c.written) << c.value;
        // Parsing the saved text again in the same markup must give back the value that was set,
        // so whatever quoting or escaping was chosen has to be undone by reading.
        const PageTree reread{tree.save(), c.markup};
        EXPECT_EQ(reread.decodedAttributeValue(reread.firstChild(reread.root()), "title"), c.value);
    }
}

// Inserted markup is read the way the page is.
TEST(PageParserTest, InsertedMarkupFollowsThePagesKind) {
    PageTree tree{std::string("<div></div>"), Markup::Html};
    const NodeId div = tree.firstChild(tree.root());
    // Read as JSP, the unclosed "<%" would take in the "<i>" too; the i in the dump shows that the
    // fragment was read as HTML.
    ASSERT_TRUE(tree.replaceContent(div, "a<%b<i>c</i>"));
    EXPECT_EQ(dump(tree), "div(# i(#))");
}

// Tag classes are looked up by hash: every void and raw-text name is found in
// any case, and names that only begin or end like one are not.
TEST(PageParserTest, ClassifiesTagNamesInAnyCase) {
    for (const char* name :
         {"area", "BASE", "basefont", "bgsound", "Br", "col", "embed", "frame", "hr", "IMG", "input",
          "keygen", "link", "meta", "param", "source", "track", "wbr", "isindex"}) {
        // Both lookups are asked for each name, so a name that got into both classes would fail
        // here as well.
        EXPECT_TRUE(PageParser::isVoidElement(name)) << name;
        EXPECT_FALSE(PageParser::isRawTextElement(name)) << name;
    }
    for (const char* name : {"script", "STYLE", "TextArea", "title"}) {
        EXPECT_TRUE(PageParser::isRawTextElement(name)) << name;
        EXPECT_FALSE(PageParser::isVoidElement(name)) << name;
    }
    // The explicit size of 3 keeps the NUL in the last name but two; made from the bare literal,
    // the view would stop at the NUL and equal "br", which is a void element.
    for (const std::string_view name :
         std::initializer_list<std::string_view>{"b", "brr", "imgs", "scrip", "scripts", "", "blockquotes",
                                                 std::string_view("br\0", 3), "div", "x-br"}) {
        EXPECT_FALSE(PageParser::isVoidElement(name)) << name;
        EXPECT_FALSE(PageParser::isRawTextElement(name)) << name;
    }
}

TEST(PageParserTest, KeepsNulBytesAndInvalidUtf8) {
    // The size is given because the constructor without one would stop at the NUL inside the
    // attribute value. The text has 22 bytes, and the 23rd is the literal's own terminating NUL,
    // so the page also ends in a NUL.
    const std::string page("<p a=\"\0\xff\">\xc3\x28\0<b\0>x</p>", 23);
    const PageTree tree{page};
    EXPECT_EQ(tree.save(), page);
    const NodeId p = tree.firstChild(tree.root());
    ASSERT_EQ(tree.attributeValue(p, "a"), std::string_view("\0\xff", 2));
}

// The tag name is "%@", and the word after it takes index 0 as an attribute without a value. That
// puts uri at index 1 and prefix at index 2, which also keeps the single quote it was written
// with.
TEST(PageParserTest, DirectiveHasItsNameAsFirstAttributeWithoutValue) {
    const PageTree tree{std::string("<%@ taglib uri=\"/tags\" prefix='c' %>")};
    const NodeId d = tree.firstChild(tree.root());
    ASSERT_EQ(tree.kind(d), NodeKind::JspDirective);
    EXPECT_EQ(tree.tagName(d), "%@");
    ASSERT_EQ(tree.attributeCount(d), 3u);
    EXPECT_EQ(tree.attribute(d, 0).name, "taglib");
    EXPECT_FALSE(tree.attribute(d, 0).hasValue);
    EXPECT_EQ(tree.attributeValue(d, "uri"), "/tags");
    EXPECT_EQ(tree.attribute(d, 2).quote, '\'');
    EXPECT_EQ(tree.attributeValue(d, "prefix"), "c");
}

// Each of the first three values holds, inside its block, the very character that would end it
// outside: a double quote, a single quote and, for the unquoted alt, a blank. Finding id
// afterwards shows that the parser resumed at the right place.
TEST(PageParserTest, JspInsideAttributeValuesDoesNotEndTheValue) {
    const PageTree tree{
        std::string("<a href=\"<%= url(\"x\") %>\" title='<%= m.get('t') %>' alt=<%= a b %> id=x>t</a>")};
    const NodeId a = tree.firstChild(tree.root());
    EXPECT_EQ(tree.attributeValue(a, "href"), "<%= url(\"x\") %>");
    EXPECT_EQ(tree.attributeValue(a, "title"), "<%= m.get('t') %>");
    EXPECT_EQ(tree.attributeValue(a, "alt"), "<%= a b %>");
    EXPECT_EQ(tree.attributeValue(a, "id"), "x");
}

// Quoted values are searched word by word, then by memchr: the value ends at
// its quote at any length and wherever a JSP block or a lone "<" stands.
TEST(PageParserTest, QuotedValuesEndAtTheirQuoteAtAnyLength) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string lead(n, 'v');
        // The "<i" at the end is a "<" that opens no JSP block, so the search has to pass over it
        // and go on to the closing quote.
        const std::string value = lead + "<%= m.get(\"q\") %><i";
        const std::string page = "<a title=\"" + value + "\" id=x>t</a>";
        const PageTree jsp{page};
        const NodeId a = jsp.firstChild(jsp.root());
        EXPECT_EQ(jsp.attributeValue(a, "title"), value) << n;
        EXPECT_EQ(jsp.attributeValue(a, "id"), "x") << n;
        const PageTree html{page, Markup::Html};
        // As HTML the block means nothing, and the value ends at the quote before "q".
        EXPECT_EQ(html.attributeValue(html.firstChild(html.root()), "title"), lead + "<%= m.get(") << n;
        EXPECT_EQ(html.save(), page);
    }
}

// The block takes index 0 among the attributes but has no name, so the word "checked" in its code
// must not be found as an attribute.
TEST(PageParserTest, JspBlockInsideTagIsAnUnnamedAttribute) {
    const PageTree tree{std::string("<input <%= on ? \"checked\" : \"\" %> name=\"n\">")};
    const NodeId input = tree.firstChild(tree.root());
    ASSERT_EQ(tree.attributeCount(input), 2u);
    EXPECT_TRUE(tree.attribute(input, 0).isJsp);
    EXPECT_FALSE(tree.hasAttribute(input, "checked"));
    EXPECT_EQ(tree.attributeValue(input, "name"), "n");
}

TEST(PageParserTest, AttributesKeepTheirSpellingAndCompareIgnoringCase) {
    const PageTree tree{std::string("<TD ColSpan = 2 NOWRAP class=\"\">x</TD>")};
    const NodeId td = tree.firstChild(tree.root());
    EXPECT_EQ(tree.attribute(td, 0).name, "ColSpan");
    EXPECT_EQ(tree.attributeValue(td, "colspan"), "2");
    EXPECT_TRUE(tree.hasAttribute(td, "nowrap"));
    // NOWRAP without a value and class="" both read as an empty string; hasValue tells them apart,
    // and hasAttribute tells both from an attribute that is absent.
    EXPECT_EQ(tree.attributeValue(td, "NOWRAP"), "");
    EXPECT_EQ(tree.attributeValue(td, "CLASS"), "");
    EXPECT_TRUE(tree.attribute(td, 2).hasValue);
    EXPECT_FALSE(tree.hasAttribute(td, "id"));
    EXPECT_EQ(tree.startTagText(td), "<TD ColSpan = 2 NOWRAP class=\"\">");
    EXPECT_EQ(tree.endTagText(td), "</TD>");
}

TEST(PageParserTest, DeepNestingParsesWithoutRecursion) {
    // Deep enough that a call per level could exhaust the stack. Half the divs are closed, so
    // 50,000 are still open when the 100,000 stray end tags arrive; searching all open elements
    // for each would take 5 billion steps.
    constexpr int kDepth = 100000;
    std::string page;
    for (int i = 0; i < kDepth; ++i) {
        page += "<div>";
    }
    page += "x";
    for (int i = 0; i < kDepth / 2; ++i) {
        page += "</div>";
    }
    for (int i = 0; i < kDepth; ++i) {
        page += "</span>"; // stray end tags must not walk the open elements
    }
    PageTree tree{page};
    EXPECT_EQ(tree.save(), page);
    NodeId at = tree.root();
    int depth = 0;
    // Goes down by first children and stops at the innermost div, whose first child is the text
    // "x". The unclosed outer divs count like the closed ones, so the depth is the full 100,000.
    while (tree.firstChild(at) != kNoNode && tree.kind(tree.firstChild(at)) == NodeKind::Element) {
        at = tree.firstChild(at);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    ASSERT_TRUE(tree.setAttribute(at, "id", "deep"));
    EXPECT_NE(tree.save().find("<div id=\"deep\">x"), std::string::npos);
    // The edit adds exactly the 10 bytes of the attribute and its leading blank, even in a page
    // with unclosed and stray tags.
    EXPECT_EQ(tree.save().size(), page.size() + std::string_view(" id=\"deep\"").size());
}

TEST(PageParserTest, HugeAttributeValue) {
    // 100 times 2^20 bytes, or 104,857,600.
    const std::string value(100u << 20, 'v');
    std::string page = "<p title=\"" + value + "\" id=a>x</p>";
    // The page is moved into the tree to spare a copy of this size, so the last check compares
    // with sourceText() and not with page.
    PageTree tree{std::move(page)};
    const NodeId p = tree.firstChild(tree.root());
    EXPECT_EQ(tree.attributeValue(p, "title")->size(), value.size());
    EXPECT_EQ(tree.attributeValue(p, "id"), "a");
    EXPECT_EQ(tree.save(), tree.sourceText());
}

TEST(PageParserTest, LineAndColumnOfNodes) {
    const PageTree tree{std::string("<html>\n  <body>\n\t<p id=x>a</p>\n</body></html>")};
    const NodeId p = tree.findAll("p").at(0);
    EXPECT_EQ(tree.lineColumn(p)->line, 3u);
    // The tab counts as one column, so "<p" starts at column 2.
    EXPECT_EQ(tree.lineColumn(p)->column, 2u);
    const auto offset = tree.offsetAt({3, 10});
    ASSERT_TRUE(offset);
    EXPECT_EQ(tree.innermostTagAt(*offset), p);
    EXPECT_EQ(tree.innermostTagAt(*tree.offsetAt({2, 3})), tree.findAll("body").at(0));
    // A column past the end of its line gives no offset rather than one on a later line, and so
    // does a line past the last, here the fourth.
    EXPECT_FALSE(tree.offsetAt({2, 40}));
    EXPECT_FALSE(tree.offsetAt({9, 1}));
}

// Lines end at LF, CR LF or a lone CR; the break is the line's last column.
TEST(PageParserTest, LinesEndAtEveryKindOfLineBreak) {
    // Each tag starts a line, so the loop can expect column 1 each time. As no tag is closed, the
    // elements nest, and the innermost one at column 2 must still be the one written on that line.
    const PageTree tree{std::string("<a>\r<b>\r\n<i>\n<u>")};
    const char* names[] = {"a", "b", "i", "u"};
    for (std::uint32_t line = 1; line <= 4; ++line) {
        const NodeId id = tree.findAll(names[line - 1]).at(0);
        EXPECT_EQ(tree.lineColumn(id)->line, line) << names[line - 1];
        EXPECT_EQ(tree.lineColumn(id)->column, 1u);
        EXPECT_EQ(tree.innermostTagAt(*tree.offsetAt({line, 2})), id);
    }
    EXPECT_EQ(tree.offsetAt({1, 4}), 3u); // the lone CR
    EXPECT_FALSE(tree.offsetAt({1, 5}));
    EXPECT_EQ(tree.offsetAt({2, 4}), 7u); // CR LF counts as one column
    EXPECT_FALSE(tree.offsetAt({2, 5}));
}

// References are decoded by the rules for attribute values. "&copy 2" gives the sign although it
// lacks a semicolon, but "&copy=2" stays as written, so a query string such as "?a=1&copy=2"
// survives. "&#150;" becomes U+2013, the en dash, as browsers map it, and numbers that stand for
// no valid character become U+FFFD.
TEST(PageParserTest, DecodedValuesFollowBrowserRules) {
    const struct {
        const char* written;
        const char* decoded;
    } cases[] = {
        {"a&amp;b", "a&b"},
        {"&lt;&gt;&quot;&#39;", "<>\"'"},
        {"&#x41;&#66", "AB"},
        {"&copy 2&reg;", "\xc2\xa9 2\xc2\xae"},
        {"?a=1&copy=2", "?a=1&copy=2"},
        {"&nosuch;", "&nosuch;"},
        {"&#0;&#x110000;", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"&#150;", "\xe2\x80\x93"},
        {"&euro", "&euro"},
        {"&", "&"},
    };
    for (const auto& c : cases) {
        const PageTree tree{"<a title=\"" + std::string(c.written) + "\">"};
        EXPECT_EQ(tree.decodedAttributeValue(1, "title"), c.decoded) << c.written;
        // Decoding happens on reading only: the plain value still has the references as the page
        // wrote them.
        EXPECT_EQ(tree.attributeValue(1, "title"), c.written);
    }
}

} // namespace
} // namespace tp::tree
