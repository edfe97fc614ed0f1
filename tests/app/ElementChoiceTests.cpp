#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "app/TreeOutline.h"
#include "host/tree/PageTree.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

// Lines:  1 <html><body>
//         2 <table id=t1 class="grid">
//         3 <tr><td>one<td align=left>two
//         4 <tr><td><p>three<p>four</td>
//         5 </table>
//         6 <%@ page import="java.util.*" %>
//         7 <jsp:useBean id="cart" class="Cart"/>
//         8 <c:forEach items="${x}">é<b>bold</b></c:forEach>
//         9 </body></html>
const char* const kPage = "<html><body>\n"
                          "<table id=t1 class=\"grid\">\n"
                          "<tr><td>one<td align=left>two\n"
                          "<tr><td><p>three<p>four</td>\n"
                          "</table>\n"
                          "<%@ page import=\"java.util.*\" %>\n"
                          "<jsp:useBean id=\"cart\" class=\"Cart\"/>\n"
                          "<c:forEach items=\"${x}\">\xC3\xA9<b>bold</b></c:forEach>\n"
                          "</body></html>\n";

struct ChoiceCase {
    const char* select; // nullptr: use at
    const char* at;
    const char* tagName; // nullptr: an error is expected
    unsigned line;       // of the chosen element, or unused
    const char* error;   // part of the error
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << (c.select ? c.select : c.at ? c.at : "(default)");
}

class ElementChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ElementChoiceTest, FindsTheNamedElement) {
    tp::tree::PageTree tree{std::string(kPage)};
    Options options;
    if (GetParam().select)
        options.select = GetParam().select;
    if (GetParam().at)
        options.at = GetParam().at;
    ElementChoice choice = ChooseElement(options, tree);
    if (!GetParam().tagName) {
        EXPECT_FALSE(choice.node);
        EXPECT_NE(choice.error.find(GetParam().error), std::string::npos) << choice.error;
        return;
    }
    ASSERT_TRUE(choice.node) << choice.error;
    EXPECT_EQ(tree.tagName(*choice.node), GetParam().tagName);
    auto position = tree.lineColumn(*choice.node);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElementChoiceTest,
    testing::Values(
        // Selectors over the parsed tree: implied end tags nest as a browser nests them.
        ChoiceCase{"table", nullptr, "table", 2, ""}, ChoiceCase{"td:nth(2)", nullptr, "td", 3, ""},
        ChoiceCase{"td[align=left]", nullptr, "td", 3, ""}, ChoiceCase{"tr p:nth(2)", nullptr, "p", 4, ""},
        // The outline keeps only the attributes a selector reads, their names ignoring case.
        ChoiceCase{"TD[ALIGN=left]", nullptr, "td", 3, ""},
        ChoiceCase{"[ID=cart]", nullptr, "jsp:useBean", 7, ""},
        ChoiceCase{"table.grid#t1 tr td p", nullptr, nullptr, 0, "matches 2 elements (lines 4, 4)"},
        ChoiceCase{"jsp:useBean#cart", nullptr, "jsp:useBean", 7, ""},
        ChoiceCase{"c:forEach b", nullptr, "b", 8, ""}, ChoiceCase{"[import]", nullptr, "%@", 6, ""},
        // Where every step names a tag, the walk passes over other elements: the steps still reach the
        // ancestors they name past them.
        ChoiceCase{"TABLE TD:nth(3)", nullptr, "td", 4, ""}, ChoiceCase{"body b", nullptr, "b", 8, ""},
        ChoiceCase{"%@", nullptr, "%@", 6, ""}, ChoiceCase{"html td p", nullptr, nullptr, 0, "(lines 4, 4)"},
        ChoiceCase{"p td", nullptr, nullptr, 0, "matches no element"},
        ChoiceCase{"td", nullptr, nullptr, 0, "matches 3 elements (lines 3, 3, 4)"},
        ChoiceCase{"form", nullptr, nullptr, 0, "matches no element"},
        ChoiceCase{"td[", nullptr, nullptr, 0, "bad selector \"td[\""},
        // Positions: the innermost element whose span holds it.
        ChoiceCase{nullptr, "3:1", "tr", 3, ""}, ChoiceCase{nullptr, "3:5", "td", 3, ""},
        ChoiceCase{nullptr, "3:30", "td", 3, ""},        // text of an implied-end cell
        ChoiceCase{nullptr, "4:12", "p", 4, ""},         // inside "three"
        ChoiceCase{nullptr, "5:1", "table", 2, ""},      // the end tag is part of the table
        ChoiceCase{nullptr, "8:25", "c:forEach", 8, ""}, // é counts as one column
        ChoiceCase{nullptr, "8:27", "b", 8, ""}, ChoiceCase{nullptr, "1:1", "html", 1, ""},
        ChoiceCase{nullptr, "99:1", nullptr, 0, "outside the page"},
        ChoiceCase{nullptr, "3:x", nullptr, 0, "expected LINE:COL"},
        // Without a selection: the BODY.
        ChoiceCase{nullptr, nullptr, "body", 1, ""}));

TEST(TreeOutlineTest, SpansCoverContentAndEndTags) {
    std::string page = "<div><p>a<p>b</div><br>";
    tp::tree::PageTree tree{page};
    PageOutline outline = BuildOutline(tree);
    ASSERT_EQ(outline.Size(), 4u);
    struct Expected {
        const char* tag;
        int parent;
        std::size_t begin;
        std::size_t end;
    };
    Expected expected[] = {{"div", -1, 0, 19}, {"p", 0, 5, 9}, {"p", 0, 9, 13}, {"br", -1, 19, 23}};
    for (std::size_t i = 0; i < outline.Size(); ++i) {
        EXPECT_EQ(outline[i].tagName, expected[i].tag) << i;
        EXPECT_EQ(outline[i].parent, expected[i].parent) << i;
        EXPECT_EQ(outline[i].begin, expected[i].begin) << i;
        EXPECT_EQ(outline[i].end, expected[i].end) << i;
    }
}

// The tag names from the outermost ancestor down to the element: "div/p/i".
std::string PathOf(const PageOutline& outline, std::size_t index) {
    std::string path(outline[index].tagName);
    for (int up = outline[index].parent; up >= 0; up = outline[static_cast<std::size_t>(up)].parent)
        path = std::string(outline[static_cast<std::size_t>(up)].tagName) + "/" + path;
    return path;
}

// The walk that selection uses keeps only the element and its open ancestors,
// and stops when asked to.
TEST(TreeOutlineTest, VisitSeesEachElementWithItsAncestorsOnly) {
    tp::tree::PageTree tree{std::string("<div><p>a<p>b<i>c</i></div><br>")};
    std::vector<std::string> seen;
    VisitOutline(tree, nullptr, nullptr, [&](const PageOutline& outline, std::size_t index) {
        const std::string path = PathOf(outline, index);
        EXPECT_EQ(index + 1, outline.Size()) << path;
        seen.push_back(path);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"div", "div/p", "div/p", "div/p/i", "br"}));
    int visits = 0;
    VisitOutline(tree, nullptr, nullptr, [&](const PageOutline&, std::size_t) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

// With tag names, the walk shows only elements of those names, each with its
// nearest ancestor of one of them as its parent.
TEST(TreeOutlineTest, VisitWithTagNamesPassesOverOtherElements) {
    tp::tree::PageTree tree{std::string("<div><p>a</p><i><P>b<b>c</b></P></i></div><br><p>e</p>")};
    const std::vector<std::string> tagNames = {"p", "DIV"};
    std::vector<std::string> seen;
    VisitOutline(tree, nullptr, &tagNames, [&](const PageOutline& outline, std::size_t index) {
        const std::string path = PathOf(outline, index);
        EXPECT_EQ(index + 1, outline.Size()) << path;
        seen.push_back(path);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"div", "div/p", "div/P", "p"}));
}

// An edited tree gives the outline of the page it saves: inserted nodes in
// their place, removed ones gone, the same nesting.
TEST(TreeOutlineTest, EditedTreeGivesTheOutlineOfItsSavedPage) {
    const auto shape = [](const PageOutline& outline) {
        std::string text;
        for (const PageElement& element : outline.Elements())
            text += std::string(element.tagName) + "^" + std::to_string(element.parent) + " ";
        return text;
    };
    tp::tree::PageTree tree{std::string("<body><div><p>a<p>b</div><ul><li>x<li>y</ul><br></body>")};
    EXPECT_EQ(shape(BuildOutline(tree)), "body^-1 div^0 p^1 p^1 ul^0 li^4 li^4 br^0 ");
    ASSERT_NE(tree.insertMarkup(tree.findAll("ul").front(), tp::tree::InsertWhere::BeforeBegin,
                                "<table><tr><td><p>c</table>"),
              tp::tree::kNoNode);
    ASSERT_TRUE(tree.removeNode(tree.findAll("li").front()));
    ASSERT_NE(tree.insertMarkup(tree.findAll("li").front(), tp::tree::InsertWhere::AfterBegin, "<b>z</b>"),
              tp::tree::kNoNode);
    const tp::tree::PageTree saved{tree.save()};
    EXPECT_EQ(shape(BuildOutline(tree)), shape(BuildOutline(saved)));
    EXPECT_EQ(shape(BuildOutline(tree)), "body^-1 div^0 p^1 p^1 table^0 tr^4 td^5 p^6 ul^0 li^8 b^9 br^0 ");
    const std::vector<std::string> tagNames = {"body", "p", "li"};
    const tp::tree::PageTree* const walkedTrees[] = {&tree, &saved};
    for (const tp::tree::PageTree* walked : walkedTrees) {
        std::vector<std::string> seen;
        VisitOutline(*walked, nullptr, &tagNames, [&](const PageOutline& outline, std::size_t index) {
            seen.push_back(std::string(outline[index].tagName) + "^" + std::to_string(outline[index].parent));
            return true;
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"body^-1", "p^0", "p^0", "p^0", "li^0"}));
    }
}

TEST(TreeOutlineTest, DeepNestingIsWalkedWithoutRecursion) {
    constexpr int kDepth = 100000;
    std::string page;
    for (int i = 0; i < kDepth; ++i)
        page += "<b>";
    page += "x";
    tp::tree::PageTree tree{page};
    PageOutline outline = BuildOutline(tree);
    ASSERT_EQ(outline.Size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(outline[kDepth - 1].parent, kDepth - 2);
    EXPECT_EQ(outline.InnermostAt(page.size() - 1), static_cast<std::size_t>(kDepth - 1));
}

} // namespace
} // namespace tagprops::app
