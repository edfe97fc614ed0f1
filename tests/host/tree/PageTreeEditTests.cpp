/*
 * Checks edits of a parsed page byte by byte: an edit changes only the text it has to, and the
 * rest is saved as it was read. A table of cases runs through one parameterized test, which
 * applies an edit, saves, parses the saved text again and compares the two trees. Separate tests
 * cover what takes several calls on one tree: refused edits, node ids, self-closing tags, rollback
 * to a mark, attribute lookup and the list of STYLE and LINK elements. Cases hold functions
 * instead of node ids, because an id has to be looked up in the tree the test has just built.
 */
#include "host/tree/PageTree.h"
#include "tests/host/tree/TreeDump.h"

#include <functional>
#include <gtest/gtest.h>

namespace tp::tree {
namespace {

// The first element (or directive) of the page with that tag name.
NodeId first(const PageTree& tree, std::string_view name) {
    // Directives are found under the name "%@", so the same lookup serves tags and directives. A
    // page without a match gives kNoNode, which the insert cases also use as the mark of a failed
    // edit.
    const auto all = tree.findAll(name);
    return all.empty() ? kNoNode : all.front();
}

// One row of the table: the edit is applied to a tree parsed from page, and the saved text must
// equal expected byte for byte.
struct EditCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* page;
    // Returns whether the tree accepted the edit. A false stops the test before any text is
    // compared, so refusals cannot be tested through this table.
    std::function<bool(PageTree&)> edit;
    const char* expected;
    // Renaming or removing can change how the text parses (an H1 is not
    // closed by a DIV; two texts become one): then only the text is compared.
    bool reparsesToSameTree = true;
};

class EditTest : public ::testing::TestWithParam<EditCase> {};

// Saves twice on purpose: once from the edited tree, and once from a tree parsed out of that
// result. The second save shows that the written text is stable when read again.
TEST_P(EditTest, WritesExactlyTheExpectedText) {
    const EditCase& c = GetParam();
    PageTree tree{std::string(c.page)};
    ASSERT_TRUE(c.edit(tree));
    EXPECT_EQ(tree.save(), c.expected);
    const PageTree again{tree.save()};
    EXPECT_EQ(again.save(), c.expected);
    if (c.reparsesToSameTree) {
        // Equal text alone would not show that the edited tree has the right shape. The dump of a
        // fresh parse is the reference for what the nodes in memory should look like after the
        // edit.
        EXPECT_EQ(testing::dump(again), testing::dump(tree));
    }
}

// The lookup by tag runs when the returned function is called, on the tree handed to it. The
// pointers are captured as they are, so the arguments must outlive the table; string literals do.
auto set(const char* tag, const char* name, const char* value) {
    return [=](PageTree& t) { return t.setAttribute(first(t, tag), name, value); };
}
// Leaves the attribute with a name and no value. On `<td a="1"b>` the value goes and a blank is
// written in its place, giving `<td a b>`; without the blank the two names would run together as
// "ab".
auto bare(const char* tag, const char* name) {
    return [=](PageTree& t) { return t.setBareAttribute(first(t, tag), name); };
}
// The attribute is matched ignoring case: removing "B" from `<td a=1  b="2" c>` takes b and the
// two blanks before it, leaving `<td a=1 c>`.
auto remove(const char* tag, const char* name) {
    return [=](PageTree& t) { return t.removeAttribute(first(t, tag), name); };
}
// Only the name bytes change, in the start tag and in an end tag if the page has one: `<B
// class=x>t</B >` becomes `<strong class=x>t</strong >`, with the blank in the end tag kept.
auto rename(const char* tag, const char* name) {
    return [=](PageTree& t) { return t.renameTag(first(t, tag), name); };
}

// Quoting follows the value: an attribute keeps its quote character if the value lacks it,
// switches if only the other one is free, and writes a reference when both occur. So `it's "q"`
// becomes `it's &quot;q&quot;` inside double quotes and `it&#39;s "q"` inside single ones. A new
// attribute on an all-lowercase tag gets a lowercase name, while other tags keep the name as
// given.
const EditCase kEditCases[] = {
    // Setting an existing attribute rewrites only its value bytes.
    {"SetKeepsEverythingElse", "<TD  Width = '10'\n nowrap>x</TD>", set("td", "WIDTH", "80%"),
     "<TD  Width = '80%'\n nowrap>x</TD>"},
    {"SetUnquotedStaysUnquoted", "<td width=10 id=a>", set("td", "width", "20"), "<td width=20 id=a>"},
    {"SetUnquotedThatNeedsQuotes", "<td title=a id=b>", set("td", "title", "a b"), "<td title=\"a b\" id=b>"},
    {"SetEmptyOnUnquoted", "<td title=a>", set("td", "title", ""), "<td title=\"\">"},
    {"SetValueOnBareAttribute", "<td nowrap>", set("td", "nowrap", "yes"), "<td nowrap=\"yes\">"},
    {"SetSameValueIsQuiet", "<td width=10>", set("td", "width", "10"), "<td width=10>"},
    // Quotes: kept where the value allows, switched, else written as references.
    {"DoubleQuoteValueSwitchesToSingle", "<a title=\"x\">", set("a", "title", "say \"hi\""),
     "<a title='say \"hi\"'>"},
    {"SingleQuoteValueSwitchesToDouble", "<a title='x'>", set("a", "title", "it's"), "<a title=\"it's\">"},
    {"BothQuotesInDoubleQuoted", "<a title=\"x\">", set("a", "title", "it's \"q\""),
     "<a title=\"it's &quot;q&quot;\">"},
    {"BothQuotesInSingleQuoted", "<a title='x'>", set("a", "title", "it's \"q\""),
     "<a title='it&#39;s \"q\"'>"},
    {"QuotesInsideJspStay", "<a href=\"x\">", set("a", "href", "<%= u(\"a\", 'b') %>"),
     "<a href=\"<%= u(\"a\", 'b') %>\">"},
    {"UnclosedJspIsEscaped", "<a href=\"x\"><b>", set("a", "href", "<% x"), "<a href=\"&lt;% x\"><b>"},
    {"GreaterThanNeedsNoEscape", "<a title=\"x\">", set("a", "title", "a>b"), "<a title=\"a>b\">"},
    // New attributes go before ">" or "/>" with one blank and double quotes.
    {"NewOnLowerCaseTag", "<td>", set("td", "WIDTH", "5"), "<td width=\"5\">"},
    {"NewOnUpperCaseTag", "<TD>", set("td", "Width", "5"), "<TD Width=\"5\">"},
    {"NewOnMixedCaseTag", "<Td>", set("td", "WIDTH", "5"), "<Td WIDTH=\"5\">"},
    {"NewBeforeSelfClose", "<br/>", set("br", "class", "c"), "<br class=\"c\"/>"},
    {"NewBeforeSpacedSelfClose", "<jsp:include page=\"a\" />", set("jsp:include", "flush", "true"),
     "<jsp:include page=\"a\" flush=\"true\" />"},
    {"NewWithQuoteInValue", "<img>", set("img", "alt", "6\" tall"), "<img alt='6\" tall'>"},
    {"NewAfterEmptyUnquotedValue", "<td title= >", set("td", "id", "x"), "<td title= \"\" id=\"x\">"},
    {"BareBeforeAdjacent", "<td a=\"1\"b>", bare("td", "a"), "<td a b>"},
    {"NewBare", "<input type=checkbox>", bare("input", "CHECKED"), "<input type=checkbox checked>"},
    {"NewOnDirective", "<%@ page language=\"java\" %>", set("%@", "import", "java.util.*"),
     "<%@ page language=\"java\" import=\"java.util.*\" %>"},
    {"RemoveFromUnterminatedTag", "<p a=1 b=\"<%", remove("p", "a"), "<p b=\"<%"},
    // Removal takes the blanks before the attribute.
    {"RemoveMiddle", "<td a=1  b=\"2\" c>", remove("td", "B"), "<td a=1 c>"},
    {"RemoveLastOnItsLine", "<td\n  a=1\n  b=2\n>", remove("td", "b"), "<td\n  a=1\n>"},
    {"RemoveBeforeAdjacent", "<td a b=\"1\"c>", remove("td", "b"), "<td a c>"},
    {"RemoveOnly", "<td nowrap/>", remove("td", "nowrap"), "<td/>"},
    {"RemoveFromDirective", "<%@ page a=\"1\" b=\"2\" %>", remove("%@", "a"), "<%@ page b=\"2\" %>"},
    // Renaming renames both tags and keeps their other bytes.
    {"RenameBoth", "<B class=x>t</B >", rename("b", "strong"), "<strong class=x>t</strong >"},
    {"RenameImpliedEnd", "<p>a<div>b</div>", rename("p", "h1"), "<h1>a<div>b</div>", false},
    {"RenameThenSet", "<b>t</b>",
     [](PageTree& t) {
         // The id is taken once, before the rename. Afterwards a search for "b" would find
         // nothing, while the id still names the same node.
         const NodeId b = first(t, "b");
         // The first call adds id="x" and the second must find that new attribute and rewrite it,
         // so the tag ends with a single id="y".
         return t.renameTag(b, "i") && t.setAttribute(b, "id", "x") && t.setAttribute(b, "id", "y");
     },
     "<i id=\"y\">t</i>"},
    // Content and nodes.
    {"ReplaceContent", "<div id=a><p>old</div><p>x",
     [](PageTree& t) { return t.replaceContent(first(t, "div"), "<b>new</b>"); },
     "<div id=a><b>new</b></div><p>x"},
    {"ReplaceScriptContentIsRawText", "<script>a</script>",
     [](PageTree& t) { return t.replaceContent(first(t, "script"), "if (a<b) {}"); },
     "<script>if (a<b) {}</script>"},
    {"InsertBefore", "<a>1</a><b>2</b>",
     [](PageTree& t) {
         // insertMarkup answers with a node id, so success has to be turned into the bool that the
         // table expects.
         return t.insertMarkup(first(t, "b"), InsertWhere::BeforeBegin, "<i>x</i>") != kNoNode;
     },
     "<a>1</a><i>x</i><b>2</b>"},
    {"InsertAfter", "<a>1</a><b>2</b>",
     [](PageTree& t) {
         // The inserted markup is a directive, which shows that insertion is not limited to
         // elements.
         return t.insertMarkup(first(t, "a"), InsertWhere::AfterEnd, "<%@ page %>") != kNoNode;
     },
     "<a>1</a><%@ page %><b>2</b>"},
    {"InsertInside", "<ul><li>a</ul>",
     [](PageTree& t) {
         // The list items have no end tags. `<li>0` goes straight after `<ul>` and `<li>z`
         // straight before `</ul>`, and no end tag is added to the item left open in between.
         return t.insertMarkup(first(t, "ul"), InsertWhere::AfterBegin, "<li>0") != kNoNode &&
                t.insertMarkup(first(t, "ul"), InsertWhere::BeforeEnd, "<li>z") != kNoNode;
     },
     "<ul><li>0<li>a<li>z</ul>"},
    {"RemoveNode", "<p>a<b>b</b>c</p>", [](PageTree& t) { return t.removeNode(first(t, "b")); }, "<p>ac</p>",
     false},
    // Removing the last attribute brings the tag's end next to the one before:
    // blanks stay only where they must keep the two apart (found by the edit fuzzer).
    {"RemoveLastAttribute", "<p a b>x</p>", remove("p", "b"), "<p a>x</p>"},
    {"RemoveLastKeepsTheDirectiveEndApart", "<%@< id%>", remove("%@", "id"), "<%@< %>"},
    {"EditInsertedNode", "<div></div>",
     [](PageTree& t) {
         // The returned id names the inserted element and can be edited at once. Its unquoted src
         // stays unquoted with the new value, while the added alt gets double quotes.
         const NodeId i = t.insertMarkup(first(t, "div"), InsertWhere::BeforeEnd, "<img src=a>");
         return t.setAttribute(i, "src", "b") && t.setAttribute(i, "alt", "c");
     },
     "<div><img src=b alt=\"c\"></div>"},
};

// Without the lambda the tests would be numbered; with it a failure names its case, as in
// Edits/EditTest.WritesExactlyTheExpectedText/RenameBoth.
INSTANTIATE_TEST_SUITE_P(Edits, EditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All refusals but those of the unfinished pages run on one tree, so a refused call that still
// changed something shows up in the two checks at the end.
TEST(PageTreeEditTest, RefusesEditsThatWouldNotReadBack) {
    PageTree tree{std::string("<p id=a>x</p><!-- c -->")};
    const NodeId p = first(tree, "p");
    // No text stands between `</p>` and the comment, so the next sibling is the comment itself and
    // not a text node.
    const NodeId comment = tree.nextSibling(p);
    // Written out, "bad name" would read back as two attributes and "a=b" as an attribute a with
    // the value b. An empty name would leave a value with nothing before it.
    EXPECT_FALSE(tree.setAttribute(p, "bad name", "v"));
    EXPECT_FALSE(tree.setAttribute(p, "a=b", "v"));
    EXPECT_FALSE(tree.setAttribute(p, "", "v"));
    EXPECT_FALSE(tree.renameTag(p, "1p"));
    EXPECT_FALSE(tree.renameTag(p, "a b"));
    // A comment has no attributes to set, a missing attribute cannot be removed, and the root
    // cannot be taken out of its own tree. All three report false instead of passing as edits that
    // did nothing.
    EXPECT_FALSE(tree.setAttribute(comment, "id", "x"));
    EXPECT_FALSE(tree.removeAttribute(p, "missing"));
    EXPECT_FALSE(tree.removeNode(tree.root()));
    // The page ends inside these start tags: what is written could join the open quote or JSP block.
    for (const char* page : {"<p", "<div id=\"x", "<a <% x", "<a href=\"<%= x"}) {
        // Each page is a single unfinished tag, so the root's first child is that tag. Adding is
        // refused here, whereas the table's RemoveFromUnterminatedTag case shows that removing an
        // attribute from such a tag can work.
        PageTree open{std::string(page)};
        EXPECT_FALSE(open.setAttribute(open.firstChild(open.root()), "id", "y")) << page;
        EXPECT_FALSE(open.setBareAttribute(open.firstChild(open.root()), "id")) << page;
    }
    EXPECT_FALSE(tree.isEdited());
    EXPECT_EQ(tree.save(), tree.sourceText());
}

// An attribute named "=..." after one that would lose its value would become
// that value (found by the edit fuzzer): such edits are refused.
TEST(PageTreeEditTest, RefusesEditsThatWouldJoinAnAttributeNamedLikeAValue) {
    // The page holds no JSP, so both kinds of markup must give the same answers.
    for (const auto markup : {Markup::Jsp, Markup::Html}) {
        // The form feed counts as a blank, so the tag has five attributes: id="1", one named "=x",
        // a, x=1 and one named "=y".
        PageTree tree{std::string("<f id=\"1\"\f=x a x=1 =y>"), markup};
        const NodeId f = tree.firstChild(tree.root());
        // Without its value, id would be followed by a blank and "=x", which reads as id with the
        // value x.
        EXPECT_FALSE(tree.setBareAttribute(f, "id"));
        // With x=1 gone, a would stand before "=y" and take y as its value.
        EXPECT_FALSE(tree.removeAttribute(f, "x"));
        EXPECT_FALSE(tree.isEdited());
        // These two are accepted because the neighbours stay apart: id keeps a quoted value in
        // front of "=x", and removing a leaves x=1 after "=x".
        EXPECT_TRUE(tree.setAttribute(f, "id", "2"));
        EXPECT_TRUE(tree.removeAttribute(f, "a"));
        EXPECT_EQ(tree.save(), "<f id=\"2\"\f=x x=1 =y>");
    }
}

TEST(PageTreeEditTest, NodeIdsStayValidAcrossEdits) {
    PageTree tree{std::string("<div><p id=a>1</p><p id=b>2</p></div>")};
    // Both ids are collected before the first edit and never looked up again, so the checks below
    // depend on ids surviving the insertion and the removal.
    const auto ps = tree.findAll("p");
    ASSERT_EQ(ps.size(), 2u);
    ASSERT_TRUE(tree.setAttribute(ps[0], "id", "a2"));
    // The rule is inserted next to ps[0] while that node is still attached. It becomes a sibling,
    // not a child, so it remains when ps[0] is removed.
    ASSERT_TRUE(tree.insertMarkup(ps[0], InsertWhere::AfterEnd, "<hr>") != kNoNode);
    ASSERT_TRUE(tree.removeNode(ps[0]));
    EXPECT_FALSE(tree.isAttached(ps[0]));
    EXPECT_TRUE(tree.isAttached(ps[1]));
    EXPECT_EQ(tree.attributeValue(ps[1], "id"), "b");
    EXPECT_EQ(tree.attributeValue(ps[0], "id"), "a2"); // a removed node keeps its data
    // A removed node can still be read but no longer edited.
    EXPECT_FALSE(tree.setAttribute(ps[0], "id", "c"));
    EXPECT_EQ(tree.save(), "<div><hr><p id=b>2</p></div>");
    // Line numbers still refer to the parsed page.
    EXPECT_EQ(tree.lineColumn(ps[1])->column, 19u);
}

// Converts two tags in opposite directions and back again. The bars in the page make it visible
// where each tag ends in the compared text.
TEST(PageTreeEditTest, SelfClosingAndBackKeepsTheNodeAndItsAttributes) {
    const std::string page = "<p><jsp:include page=\"a.jsp\" flush=\"true\" />|<c:out value=\"x\"></c:out>|"
                             "<c:if test=\"t\">body</c:if></p>";
    PageTree tree{std::string(page)};
    const NodeId include = first(tree, "jsp:include");
    const NodeId out = first(tree, "c:out");
    // The slash is replaced by `>` and an end tag. The blank before the slash stays, which is why
    // the expected text has `flush="true" >`.
    ASSERT_TRUE(tree.setSelfClosing(include, false));
    ASSERT_TRUE(tree.setSelfClosing(out, true));
    EXPECT_EQ(tree.save(),
              "<p><jsp:include page=\"a.jsp\" flush=\"true\" ></jsp:include>|<c:out value=\"x\"/>|"
              "<c:if test=\"t\">body</c:if></p>");
    EXPECT_TRUE(tree.isAttached(include)) << "the node stays";
    // An edit made while the tag is in its other form must survive the way back, so the final text
    // has b.jsp.
    EXPECT_TRUE(tree.setAttribute(include, "page", "b.jsp"));
    EXPECT_EQ(tree.attributeValue(out, "value"), "x");
    EXPECT_FALSE(tree.setSelfClosing(first(tree, "c:if"), true)) << "the body would be lost";
    // The include gets its `/>` back with the old blank before it, and c:out ends as it began, so
    // only the page value differs from the input.
    ASSERT_TRUE(tree.setSelfClosing(include, true));
    ASSERT_TRUE(tree.setSelfClosing(out, false));
    EXPECT_EQ(tree.save(), "<p><jsp:include page=\"b.jsp\" flush=\"true\" />|<c:out value=\"x\"></c:out>|"
                           "<c:if test=\"t\">body</c:if></p>");
    // Parsing the result shows that `<c:out ...></c:out>` reads as one element and that the
    // include is again seen as self-closing.
    PageTree reparsed{tree.save()};
    EXPECT_EQ(reparsed.findAll("c:out").size(), 1u);
    EXPECT_TRUE(reparsed.isSelfClosing(first(reparsed, "jsp:include")));
}

TEST(PageTreeEditTest, InnerAndOuterSourceFollowEdits) {
    PageTree tree{std::string("<ul id=u><li>a<li>b</ul>")};
    const NodeId ul = first(tree, "ul");
    EXPECT_EQ(tree.innerSource(ul), "<li>a<li>b");
    // Index 1 is the second LI. Its change must show up in the source of the UL around it,
    // although the UL itself was not edited.
    ASSERT_TRUE(tree.setAttribute(tree.findAll("li")[1], "class", "x"));
    EXPECT_EQ(tree.innerSource(ul), "<li>a<li class=\"x\">b");
    EXPECT_EQ(tree.outerSource(ul), "<ul id=u><li>a<li class=\"x\">b</ul>");
}

// Setting a value the attribute already has succeeds but does not count as an edit. The name
// matches CLASS ignoring case, and the saved page keeps its capitals, its missing quotes and its
// unclosed tags.
TEST(PageTreeEditTest, UneditedSaveIsTheInputEvenAfterRefusedEdits) {
    const std::string page = "<P CLASS=x>a<td>";
    PageTree tree{page};
    EXPECT_TRUE(tree.setAttribute(first(tree, "p"), "class", "x"));
    EXPECT_FALSE(tree.isEdited());
    EXPECT_EQ(tree.save(), page);
}

// Every kind of edit made after a mark is undone by rolling back to it; the
// edits before the mark stay, and ids made in between read as detached.
TEST(PageTreeEditTest, RollbackPutsBackEveryKindOfEdit) {
    // One edit of each kind, all of which must succeed on the page below; one that was refused
    // would leave nothing to roll back.
    const std::function<bool(PageTree&)> kEdits[] = {
        set("p", "id", "b"),
        bare("p", "hidden"),
        remove("p", "class"),
        rename("p", "div"),
        [](PageTree& t) { return t.replaceContent(first(t, "p"), "<b>new</b>"); },
        [](PageTree& t) { return t.insertMarkup(first(t, "p"), InsertWhere::AfterEnd, "<hr>") != kNoNode; },
        [](PageTree& t) { return t.removeNode(first(t, "i")); },
    };
    const std::string page = "<body><p id=a class=c>x<i>y</i></p><i>z</i></body>";
    for (std::size_t i = 0; i < std::size(kEdits); ++i) {
        PageTree tree{page};
        // Made before the mark, so rolling back must stop here and keep lang="en" instead of
        // returning to the parsed page.
        ASSERT_TRUE(tree.setAttribute(first(tree, "body"), "lang", "en"));
        const std::string before = tree.save();
        const std::string dumpBefore = testing::dump(tree);
        const std::size_t nodesBefore = tree.nodeCount();
        const PageTree::EditMark mark = tree.markEdits();
        ASSERT_TRUE(kEdits[i](tree)) << i;
        // BODY now has one edit from before the mark and one from after it. Rolling back has to
        // drop dir and keep lang on the same node.
        ASSERT_TRUE(tree.setAttribute(first(tree, "body"), "dir", "ltr")) << i;
        // Guards the test itself: if the edits had not changed the text, the comparison after the
        // rollback would prove nothing.
        ASSERT_NE(tree.save(), before) << i;
        tree.rollbackTo(mark);
        EXPECT_EQ(tree.save(), before) << i;
        EXPECT_EQ(testing::dump(tree), dumpBefore) << i;
        // Ids are handed out in rising order, so those from the old count upwards were made after
        // the mark. The loop has nothing to check if the edit made no nodes.
        for (NodeId id = static_cast<NodeId>(nodesBefore); id < tree.nodeCount(); ++id) {
            EXPECT_FALSE(tree.isAttached(id)) << i;
        }
        // The tree takes edits again, and ends a later mark keeping them.
        const PageTree::EditMark kept = tree.markEdits();
        ASSERT_TRUE(tree.setAttribute(first(tree, "i"), "title", "t"));
        // Unlike rollbackTo, this closes the mark and leaves the title attribute in place.
        tree.endMark(kept);
        EXPECT_EQ(tree.save(), "<body lang=\"en\"><p id=a class=c>x<i title=\"t\">y</i></p><i>z</i></body>");
    }
    PageTree untouched{page};
    // Rolling back with nothing done since the mark must not make the tree count as edited.
    untouched.rollbackTo(untouched.markEdits());
    EXPECT_FALSE(untouched.isEdited());
}

// A tag with many attributes is read through an index: by name (first of a
// name, ignoring case), by position among the named ones (JSP blocks left
// out), and still right after an edit of the tag.
TEST(PageTreeEditTest, ManyAttributesReadByNameAndPosition) {
    // The JSP block takes position 0 among all attributes but is not a named one, so the two ways
    // of counting differ by one from here on.
    std::string page = "<p <%= x %>";
    for (int i = 0; i < 40; ++i)
        page += " a" + std::to_string(i) + "=" + std::to_string(i);
    // Repeats a3 in another case. The tag now has 42 entries: the block, a0 to a39 and this one.
    page += " A3=dup>t</p>";
    PageTree tree{page};
    const NodeId p = first(tree, "p");
    EXPECT_EQ(tree.namedAttributeCount(p), 41u);
    // The first named attribute is entry 1, right after the block, and the last, number 40, is
    // entry 41. Number 41 is past the end and gives no value.
    EXPECT_EQ(tree.namedAttribute(p, 0), 1u);
    EXPECT_EQ(tree.namedAttribute(p, 40), 41u);
    EXPECT_FALSE(tree.namedAttribute(p, 41));
    EXPECT_EQ(tree.attributeValue(p, "A39"), "39");
    EXPECT_EQ(tree.attributeValue(p, "a3"), "3");
    EXPECT_FALSE(tree.attributeValue(p, "a40"));
    // Removing a0 shifts the entries behind it and b is added at the end, so the count stays 41
    // while the positions change. An index left from before the edit would give wrong answers
    // below.
    ASSERT_TRUE(tree.removeAttribute(p, "a0"));
    ASSERT_TRUE(tree.setAttribute(p, "b", "new"));
    EXPECT_EQ(tree.namedAttributeCount(p), 41u);
    EXPECT_FALSE(tree.attributeValue(p, "a0"));
    EXPECT_EQ(tree.attributeValue(p, "B"), "new");
    // namedAttribute gives a position among all entries, which is what attribute takes. Passing 0
    // directly would reach the JSP block.
    EXPECT_EQ(tree.attribute(p, *tree.namedAttribute(p, 0)).name, "a1");
}

// The STYLE and LINK elements the tree lists without a walk, named by their ID
// ("?" without one), against a walk over the whole tree that finds them.
std::string styleAndLinkIds(const PageTree& tree, bool byWalk) {
    std::vector<NodeId> found;
    if (byWalk) {
        // Visits nodes in document order, the order in which styleAndLinkElements must list them.
        for (NodeId at = tree.root(); at != kNoNode; at = tree.nextInOrder(at)) {
            if (tree.kind(at) == NodeKind::Element &&
                (namesEqual(tree.tagName(at), "style") || namesEqual(tree.tagName(at), "link"))) {
                found.push_back(at);
            }
        }
    } else {
        found = tree.styleAndLinkElements();
    }
    std::string ids;
    for (const NodeId id : found) {
        ids += ids.empty() ? "" : " ";
        ids += tree.attributeValue(id, "id").value_or("?");
    }
    return ids;
}

// The expected text is the ids in document order with one blank between them, such as "a b c".
struct StyleListCase {
    const char* name;
    std::function<bool(PageTree&)> edit;
    const char* expected;
};

TEST(PageTreeEditTest, StyleAndLinkElementsInDocumentOrderAfterEdits) {
    // Names in any case; not a longer name, a prefixed one, one in a raw-text
    // element's content, a stray end tag or text in a comment.
    const std::string page = "<html><head><STYLE id=a>.x{}</STYLE><Link id=b rel=stylesheet href=s.css>"
                             "<styles id=no></styles><style:x id=no/><script>'<style id=no>'</script>"
                             "</style><!-- <link id=no> --></head><body><div id=d><p>t</p></div>"
                             "<style id=c></style><p id=p>u</p><p>v</p><p>w</p></body></html>";
    // Searches by ID because several elements share a tag name. The first match in document order
    // wins, and kNoNode means there is none.
    const auto byId = [](const PageTree& t, std::string_view value) {
        for (NodeId at = t.root(); at != kNoNode; at = t.nextInOrder(at)) {
            if (t.attributeValue(at, "id") == value) {
                return at;
            }
        }
        return kNoNode;
    };
    // The anchor is looked up when the edit runs, so a later step can use an ID that an earlier
    // step has inserted.
    const auto insert = [byId](const char* anchor, InsertWhere where, const char* markup) {
        return [=](PageTree& t) { return t.insertMarkup(byId(t, anchor), where, markup) != kNoNode; };
    };
    // In "renamed to and from", d enters the list by becoming a STYLE and a leaves it as a DIV,
    // giving "b d c": the list follows the present tag names, not the parsed ones.
    const StyleListCase cases[] = {
        {"unedited", [](PageTree&) { return true; }, "a b c"},
        {"inserted before the first", insert("a", InsertWhere::BeforeBegin, "<style id=n></style>"),
         "n a b c"},
        {"inserted at the end of the page", insert("p", InsertWhere::AfterEnd, "<link id=n>"), "a b c n"},
        {"inserted among many siblings", insert("p", InsertWhere::BeforeBegin, "<i>x</i><link id=n>"),
         "a b c n"},
        {"inserted deep, before an older one",
         insert("d", InsertWhere::AfterBegin, "<b><style id=n></style></b>"), "a b n c"},
        {"inserted into inserted markup",
         [=](PageTree& t) {
             // The EM goes to the start of d with m inside. Then n is put before m within the EM,
             // and o after the EM, which gives n m o between b and c.
             return insert("d", InsertWhere::AfterBegin, "<em id=e><style id=m></style></em>")(t) &&
                    insert("e", InsertWhere::AfterBegin, "<style id=n></style>")(t) &&
                    insert("e", InsertWhere::AfterEnd, "<style id=o></style>")(t);
         },
         "a b n m o c"},
        {"removed", [=](PageTree& t) { return t.removeNode(byId(t, "a")); }, "b c"},
        {"removed with its parent", [=](PageTree& t) { return t.removeNode(t.findAll("head").front()); },
         "c"},
        {"content replaced",
         [=](PageTree& t) { return t.replaceContent(t.findAll("head").front(), "<link id=n><style id=m>"); },
         "n m c"},
        {"renamed to and from",
         [=](PageTree& t) { return t.renameTag(byId(t, "d"), "Style") && t.renameTag(byId(t, "a"), "div"); },
         "b d c"},
        {"renamed away and back",
         [=](PageTree& t) { return t.renameTag(byId(t, "a"), "div") && t.renameTag(byId(t, "a"), "style"); },
         "a b c"},
        {"rolled back",
         [=](PageTree& t) {
             const PageTree::EditMark mark = t.markEdits();
             // The result is kept before rolling back and returned after it, so the case fails if
             // any of the three edits was refused.
             const bool done = t.removeNode(byId(t, "c")) &&
                               insert("a", InsertWhere::AfterEnd, "<style id=n>")(t) &&
                               t.renameTag(byId(t, "d"), "link");
             t.rollbackTo(mark);
             return done;
         },
         "a b c"},
    };
    for (const StyleListCase& c : cases) {
        PageTree tree{page};
        ASSERT_TRUE(c.edit(tree)) << c.name;
        // The list and the walk are both compared with the expected ids. If only the first check
        // fails, the list is out of step with the tree; if both do, the edit itself went another
        // way.
        EXPECT_EQ(styleAndLinkIds(tree, false), c.expected) << c.name;
        EXPECT_EQ(styleAndLinkIds(tree, true), c.expected) << c.name;
    }
}

} // namespace
} // namespace tp::tree
