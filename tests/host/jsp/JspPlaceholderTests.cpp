/*
 * Shows the constructs of a JSP page as OBJECT placeholders in the design model, edits their
 * attributes and checks the source text that comes out. Reads and edits go through the document's
 * model, while the page tree it shares with the fixture is saved to see the effect in the text.
 * Attribute names that an OBJECT has itself carry a prefix, and values are quoted so that they
 * cannot open or close a JSP block. The name and quoting helpers are first tested alone, then
 * through the mapping.
 */
#include "host/design/CDesignDocument.h"
#include "host/jsp/JspPlaceholderMapping.h"
#include "host/jsp/JspValueQuoting.h"
#include "host/jsp/PlaceholderNames.h"
#include "host/tree/PageTree.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using tp::jsp::JspAttributeName;
using tp::jsp::QuoteJspValue;
using tp::jsp::StoredAttributeName;
using tp::jsp::UnquoteJspValue;
using tp::tree::NodeId;

// A JSP page in the design view, its constructs shown as placeholders; "c:out" is a tag a library defines.
struct JspPage {
    explicit JspPage(std::string text)
        : tree(std::make_shared<tp::tree::PageTree>(std::move(text))),
          doc(CDesignDocument::Create(tree, ".")) {
        // The predicate decides which tags count as library tags: c:out shows as JSP_CTL, while
        // x:y, which it rejects, shows as JSP_UNKNOWN.
        doc->Model().addMapping(std::make_unique<tp::jsp::JspPlaceholderMapping>(
            [](std::string_view name) { return name == "c:out"; }));
    }
    // The list is built anew on each call, so an index can be used again after an edit. An index
    // past the end gives kNoNode, which ends loops over the placeholders.
    NodeId Placeholder(size_t nth = 0) const {
        std::vector<NodeId> nodes = doc->Model().descendants(tree->root(), "OBJECT");
        return nth < nodes.size() ? nodes[nth] : tp::tree::kNoNode;
    }
    // An absent attribute gives nullopt, which the tests tell apart from an empty value.
    std::optional<std::string> Get(size_t nth, const char* name) const {
        return doc->Model().attributeText(Placeholder(nth), name);
    }
    // False means the model refused the edit; setting a value that is already there gives true.
    bool Set(size_t nth, const char* name, std::string_view value) {
        return doc->Model().setAttributeText(Placeholder(nth), name, value);
    }

    // Must stay declared before doc: members are initialised in this order, and doc is created
    // from tree.
    std::shared_ptr<tp::tree::PageTree> tree;
    CComPtr<CDesignDocument> doc;
};

TEST(PlaceholderNames, TheObjectsOwnNamesArePrefixedBothWays) {
    struct Case {
        const char* jsp;
        const char* stored;
    };
    // Stored names are lower case after the prefix, so "Name" becomes "QXJSPname"; scope and
    // property clash with nothing and stay bare.
    for (Case c : {Case{"id", "QXJSPid"}, Case{"Name", "QXJSPname"}, Case{"CLASS", "QXJSPclass"},
                   Case{"width", "QXJSPwidth"}, Case{"scope", "scope"}, Case{"property", "property"}}) {
        EXPECT_EQ(StoredAttributeName(c.jsp), c.stored) << c.jsp;
    }
    EXPECT_EQ(JspAttributeName("QXJSPNAME"), "name");
    EXPECT_EQ(JspAttributeName("qxjspId"), "id");
    EXPECT_EQ(JspAttributeName("QXJSPscope"), "QXJSPscope") << "scope is not one of the OBJECT's names";
    EXPECT_EQ(JspAttributeName("scope"), "scope");
}

TEST(JspValueQuoting, NoWrittenValueEndsOrStartsAJspBlockAndEachReadsBackAsTyped) {
    // The typed text %\> looks just like the quoted form of %>, so quoting must keep the two apart
    // for both to read back.
    for (std::string typed :
         {"a%>b", "<%= x %>", "<%>", "back\\slash", "%\\>", "plain", "\"q\" 'q'", "%%>>"}) {
        std::string written = QuoteJspValue(typed);
        EXPECT_EQ(written.find("%>"), std::string::npos) << written;
        EXPECT_EQ(written.find("<%"), std::string::npos) << written;
        EXPECT_EQ(UnquoteJspValue(written), typed) << written;
    }
    EXPECT_EQ(QuoteJspValue("a%>b"), "a%\\>b");
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char alphabet[] = "<%>\\\"'a";
    for (int round = 0; round < 2000; ++round) {
        std::string typed;
        // Lengths run from 0 to 11, so the empty value is tried too; the index below leaves out
        // the alphabet's closing null.
        for (int i = random() % 12; i > 0; --i)
            typed += alphabet[random() % (sizeof alphabet - 1)];
        std::string written = QuoteJspValue(typed);
        ASSERT_EQ(written.find("%>"), std::string::npos) << typed;
        ASSERT_EQ(written.find("<%"), std::string::npos) << typed;
        ASSERT_EQ(UnquoteJspValue(written), typed) << typed;
    }
}

TEST(JspPlaceholderMapping, EachConstructShowsAsItsPlaceholder) {
    JspPage page(
        "<%@ page import=\"java.util.*\" %><%@ taglib uri=\"/c\" prefix=\"c\" %><%@ include file=\"h.jspf\" "
        "%>"
        "<jsp:useBean id=\"cart\" scope=\"session\" /><c:out value=\"${x}\"></c:out><x:y a=\"1\">t</x:y>");
    struct Row {
        size_t nth;
        const char* server;
        const char* tag;
        // nullopt for directives, which have no end tag; SELFCLOSE for a tag ending in "/>", START
        // for one with a separate end tag.
        std::optional<std::string> close;
    };
    for (const Row& row :
         {Row{0, "JSP_DIR_PAGE", "%@", std::nullopt}, Row{1, "JSP_DIR_TAGLIB", "%@", std::nullopt},
          Row{2, "JSP_DIR_INCLUDE", "%@", std::nullopt}, Row{3, "JSP_STD", "jsp:useBean", "SELFCLOSE"},
          Row{4, "JSP_CTL", "c:out", "START"}, Row{5, "JSP_UNKNOWN", "x:y", "START"}}) {
        EXPECT_EQ(page.Get(row.nth, "CLASSID"), std::string(tp::jsp::kPlaceholderClassId));
        EXPECT_EQ(page.Get(row.nth, "QXSERVER"), row.server);
        EXPECT_EQ(page.Get(row.nth, "QXJSPTAG"), row.tag);
        EXPECT_EQ(page.Get(row.nth, "QXJSPCLOSETAG"), row.close);
        EXPECT_EQ(page.doc->Model().tagName(page.Placeholder(row.nth)), "OBJECT");
    }
    EXPECT_EQ(page.Get(0, "import"), "java.util.*");
    EXPECT_EQ(page.Get(0, "page"), std::nullopt) << "the directive's name is no attribute";
    EXPECT_EQ(page.Get(3, "QXJSPid"), "cart");
    EXPECT_EQ(page.Get(3, "id"), std::nullopt) << "an unprefixed id is the OBJECT's own";
    EXPECT_EQ(page.Get(3, "scope"), "session");
}

TEST(JspPlaceholderMapping, AnEditChangesOnlyTheConstructsValue) {
    const std::string text = "<p><jsp:useBean id=\"cart\" class=\"a.B\" scope=\"session\" /></p>";
    JspPage page(text);
    ASSERT_TRUE(page.Set(0, "QXJSPid", "basket"));
    EXPECT_EQ(page.tree->save(), "<p><jsp:useBean id=\"basket\" class=\"a.B\" scope=\"session\" /></p>");
    // The value holds a double quote, so the delimiters become single quotes; inside, <% is
    // written <\% and %> is written %\>.
    ASSERT_TRUE(page.Set(0, "scope", "a\"b<%c%>"));
    EXPECT_EQ(page.tree->save(), "<p><jsp:useBean id=\"basket\" class=\"a.B\" scope='a\"b<\\%c%\\>' /></p>");
    EXPECT_EQ(page.Get(0, "scope"), "a\"b<%c%>");
    tp::tree::PageTree reparsed(page.tree->save());
    EXPECT_EQ(reparsed.findAll("jsp:useBean").size(), 1u) << "the value stays inside its tag";
    EXPECT_FALSE(page.Set(0, "QXSERVER", "JSP_CTL")) << "the kind is the construct's";
    EXPECT_TRUE(page.Set(0, "QXSERVER", "JSP_STD")) << "an unchanged marker is quiet";
}

TEST(JspPlaceholderMapping, SelfClosingAndBackKeepsTheTagAndRefusesToDropABody) {
    JspPage page("<jsp:include page=\"f.html\" flush=\"true\" />|<jsp:forward page=\"x\"><jsp:param "
                 "name=\"a\" value=\"b\"/></jsp:forward>");
    // Only the "/>" gives way to "></jsp:include>"; the space before it stays, so switching back
    // restores the first text exactly.
    ASSERT_TRUE(page.Set(0, "QXJSPCLOSETAG", "START"));
    EXPECT_EQ(page.tree->save(), "<jsp:include page=\"f.html\" flush=\"true\" ></jsp:include>|<jsp:forward "
                                 "page=\"x\"><jsp:param name=\"a\" "
                                 "value=\"b\"/></jsp:forward>");
    ASSERT_TRUE(page.Set(0, "QXJSPCLOSETAG", "SELFCLOSE"));
    EXPECT_TRUE(page.tree->save().starts_with("<jsp:include page=\"f.html\" flush=\"true\" />|<jsp:forward"));
    std::string before = page.tree->save();
    // A node id found in the tree is valid in the model as well. This element has a jsp:param
    // inside, which a self-closing tag could not hold.
    NodeId forward = page.tree->findAll("jsp:forward").front();
    EXPECT_FALSE(page.doc->Model().setAttributeText(forward, "QXJSPCLOSETAG", "SELFCLOSE"));
    EXPECT_EQ(page.tree->save(), before) << "the body is not lost";
}

TEST(JspPlaceholderMapping, BrokenConstructsStayAsWritten) {
    for (std::string text :
         {"<%@ page import=\"a\" ", "<jsp:useBean id=\"<%= x %>\" />", "<c:out value='", "<%@ %>"}) {
        // Reading attributes must not alter the text, even where a directive or value is never
        // closed. A text without placeholders skips the loop and is still compared.
        JspPage page(text);
        for (size_t i = 0; page.Placeholder(i) != tp::tree::kNoNode; ++i) {
            (void)page.Get(i, "QXSERVER");
            (void)page.Get(i, "QXJSPid");
        }
        EXPECT_EQ(page.tree->save(), text);
    }
}

} // namespace
