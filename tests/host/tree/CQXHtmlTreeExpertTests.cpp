/*
 * Runs the parser, the tree and its items through their COM interfaces, comparing results mainly
 * as HRESULTs and UTF-8 text. A page goes into a memory stream, the parser fills an empty tree
 * from it, and the tests then walk or edit items and read the whole text back. Edits made through
 * an item show up in the tree's text, so the final string checks what changed and what stayed as
 * written. The last test leaves COM aside and runs the example site's pages through PageTree
 * itself.
 */
#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagService.h"
#include "host/tree/CQXHtmlTreeExpert.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlParser.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Stream.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Registration comes first because CoCreateInstance looks the class up by its CLSID. The checks
// are EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
// returning void; the other helpers that return a value do the same.
CComPtr<IQXTagList> ServiceTagList() {
    tp::tags::RegisterTagClasses();
    CComPtr<IQXTagService> service;
    EXPECT_EQ(service.CoCreateInstance(CLSID_QXTagService), S_OK);
    EXPECT_EQ(OleRun(service), S_OK);
    CComPtr<IQXTagList> list;
    EXPECT_EQ(service->GetTagList(&list), S_OK);
    return list;
}

// Parses as the sheet does: the page into a memory stream, parser and empty tree by class.
CComPtr<IQXHtmlTreeExpert> Parse(const std::string& page, IQXTagList* tagList = nullptr) {
    tp::tree::RegisterTreeClasses();
    CComPtr<IStream> stream = com::CreateMemoryStream();
    ULONG written = 0;
    EXPECT_EQ(stream->Write(page.data(), static_cast<ULONG>(page.size()), &written), S_OK);
    LARGE_INTEGER start{};
    // Write leaves the stream's position after the last byte, so a sequential read from there
    // would find nothing; the rewind lets the page be read from its first byte.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    CComPtr<IQXHtmlParser> parser;
    EXPECT_EQ(parser.CoCreateInstance(CLSID_QXHtmlParser), S_OK);
    CComPtr<IQXHtmlTreeExpert> tree;
    EXPECT_EQ(tree.CoCreateInstance(CLSID_QXHtmlTreeExpert), S_OK);
    // tagList may be null: most tests here parse without one and still get a full tree.
    EXPECT_EQ(parser->ParseStream(stream, tagList, tree), S_OK);
    return tree;
}

std::string Text(IQXHtmlTreeExpert* tree) {
    CComBSTR text;
    EXPECT_EQ(tree->GetText(&text), S_OK);
    return text.ToUtf8();
}

std::string TagName(IQXHtmlItem* item) {
    CComBSTR name;
    EXPECT_EQ(item->get_TagName(&name), S_OK);
    return name.ToUtf8();
}

// The lookup ignores case, so "table" finds "<TABLE>". Callers must name a tag the page contains,
// as a failed expectation here does not stop the test.
CComPtr<IQXHtmlItem> FirstTag(IQXHtmlTreeExpert* tree, const char* name) {
    CComPtr<IQXTagCollection> tags;
    EXPECT_EQ(tree->GetTagsByName(CComBSTR(name), &tags), S_OK);
    CComPtr<IQXHtmlItem> item;
    EXPECT_EQ(tags->Item(0, &item), S_OK);
    return item;
}

// Attribute names match in any case but keep the spelling of the page: "WIDTH" finds "Width", and
// setting "width" still writes "Width".
TEST(CQXHtmlTreeExpertTest, ItemReadsAndEditsItsAttributes) {
    CComPtr<IQXHtmlTreeExpert> tree =
        Parse("<TABLE Width=\"10\" border=1><tr><td nowrap>x</td></tr></TABLE>");
    CComPtr<IQXHtmlItem> table = FirstTag(tree, "table");
    EXPECT_EQ(TagName(table), "TABLE");
    CComBSTR value;
    EXPECT_EQ(table->GetAttribute(CComBSTR("WIDTH"), &value), S_OK);
    EXPECT_EQ(value.ToUtf8(), "10");
    // value held "10" from the call before, so the null checked next shows that a miss leaves no
    // stale text behind.
    EXPECT_EQ(table->GetAttribute(CComBSTR("id"), &value), S_FALSE);
    EXPECT_EQ(value.Get(), nullptr);
    BOOL has = FALSE;
    EXPECT_EQ(table->HasAttribute(CComBSTR("BORDER"), &has), S_OK);
    EXPECT_TRUE(has);
    LONG count = 0;
    EXPECT_EQ(table->get_AttributeCount(&count), S_OK);
    ASSERT_EQ(count, 2);
    CComBSTR name;
    EXPECT_EQ(table->GetAttributeName(0, &name), S_OK);
    EXPECT_EQ(name.ToUtf8(), "Width");
    // Two attributes have the indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(table->GetAttributeName(2, &name), E_INVALIDARG);

    EXPECT_EQ(table->SetAttribute(CComBSTR("width"), CComBSTR("80%")), S_OK);
    EXPECT_EQ(table->SetAttribute(CComBSTR("CellPadding"), CComBSTR("2")), S_OK);
    EXPECT_EQ(table->RemoveAttribute(CComBSTR("border")), S_OK);
    EXPECT_EQ(table->RemoveAttribute(CComBSTR("border")), S_FALSE);
    // A blank would split the name into two attributes once written, so it is refused; the text
    // compared below holds no trace of it.
    EXPECT_EQ(table->SetAttribute(CComBSTR("bad name"), CComBSTR("x")), E_INVALIDARG);
    CComPtr<IQXHtmlItem> td = FirstTag(tree, "td");
    // Renaming changes the start tag and the end tag together, and the attribute nowrap stays as
    // it was.
    EXPECT_EQ(td->put_TagName(CComBSTR("th")), S_OK);
    EXPECT_EQ(Text(tree), "<TABLE Width=\"80%\" CellPadding=\"2\"><tr><th nowrap>x</th></tr></TABLE>");
    BOOL edited = FALSE;
    EXPECT_EQ(tree->get_IsEdited(&edited), S_OK);
    EXPECT_TRUE(edited);
}

// The line break after "<ul>" is a text node of its own, so the first li is reached as that node's
// sibling and not as the first child of ul.
TEST(CQXHtmlTreeExpertTest, NavigationAndTexts) {
    CComPtr<IQXHtmlTreeExpert> tree = Parse("<ul>\n<li>a<li>b</ul>");
    CComPtr<IQXHtmlItem> root;
    ASSERT_EQ(tree->GetRootItem(&root), S_OK);
    CComPtr<IQXHtmlItem> ul;
    ASSERT_EQ(root->GetFirstChild(&ul), S_OK);
    CComBSTR text;
    EXPECT_EQ(ul->get_StartTagText(&text), S_OK);
    EXPECT_EQ(text.ToUtf8(), "<ul>");
    EXPECT_EQ(ul->get_EndTagText(&text), S_OK);
    EXPECT_EQ(text.ToUtf8(), "</ul>");
    CComPtr<IQXHtmlItem> newline;
    ASSERT_EQ(ul->GetFirstChild(&newline), S_OK);
    LONG kind = -1;
    EXPECT_EQ(newline->get_Kind(&kind), S_OK);
    EXPECT_EQ(kind, QXITEM_TEXT);
    CComPtr<IQXHtmlItem> li;
    ASSERT_EQ(newline->GetNextSibling(&li), S_OK);
    // The second "<li>" closes the first, which has no end tag in the page: the call succeeds with
    // empty text.
    EXPECT_EQ(li->get_EndTagText(&text), S_OK);
    EXPECT_EQ(text.ToUtf8(), "");
    LONG line = 0;
    LONG column = 0;
    EXPECT_EQ(li->GetLineColumn(&line, &column), S_OK);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 1);
    CComPtr<IQXHtmlItem> parent;
    ASSERT_EQ(li->GetParent(&parent), S_OK);
    EXPECT_EQ(TagName(parent), "ul");
    CComPtr<IQXHtmlItem> none;
    EXPECT_EQ(ul->GetNextSibling(&none), S_FALSE);
    EXPECT_EQ(none.Get(), nullptr);
    CComPtr<IQXHtmlItem> at;
    EXPECT_EQ(tree->GetItemAt(2, 7, &at), S_OK);
    EXPECT_EQ(TagName(at), "li");
    LONG id = 0;
    at->get_NodeId(&id);
    LONG secondId = 0;
    CComPtr<IQXHtmlItem> same;
    ASSERT_EQ(tree->GetItemByNodeId(id, &same), S_OK);
    same->get_NodeId(&secondId);
    EXPECT_EQ(id, secondId);
}

TEST(CQXHtmlTreeExpertTest, DirectivesAreEnumeratedInsertedAndRemoved) {
    CComPtr<IQXTagList> tagList = ServiceTagList();
    CComPtr<IQXHtmlTreeExpert> tree = Parse(
        "<%@ page language=\"java\" %>\n<%@ include file=\"a.jsp\" %>\n<html><body>x</body></html>", tagList);
    CComPtr<IQXTagCollection> directives;
    ASSERT_EQ(tree->GetDirectiveTags(&directives), S_OK);
    LONG count = 0;
    directives->get_Count(&count);
    ASSERT_EQ(count, 2);
    CComPtr<IQXHtmlItem> page;
    ASSERT_EQ(directives->Item(0, &page), S_OK);
    CComPtr<IQXAttributeList> list;
    ASSERT_EQ(page->GetAttributeList(&list), S_OK);
    CComPtr<IQXAttribute> first;
    ASSERT_EQ(list->Next(&first), S_OK);
    CComBSTR name;
    first->get_Name(&name);
    // The word after "<%@" counts as the directive's first attribute, which is why the new
    // directive below adds "page" first, with a null value.
    EXPECT_EQ(name.ToUtf8(), "page");
    CComPtr<IQXTag> tag;
    EXPECT_EQ(page->GetTag(&tag), S_OK);

    // A new directive as the directive grid writes it: tag object, list, insert before HTML.
    CComPtr<IQXNewHtmlTag> newTag;
    ASSERT_EQ(newTag.CoCreateInstance(CLSID_QXHtmlTag), S_OK);
    CComPtr<IQXAttributeList> attributes;
    ASSERT_EQ(attributes.CoCreateInstance(CLSID_QXAttributeList), S_OK);
    CComPtr<IQXTag> directiveTag;
    ASSERT_EQ(tagList->GetTag(CComBSTR("%@"), &directiveTag), S_OK);
    attributes->putref_Tag(directiveTag);
    attributes->Add(CComBSTR("page"), nullptr);
    attributes->Add(CComBSTR("import"), CComBSTR("java.util.*"));
    newTag->SetTag(directiveTag);
    newTag->putref_AttributeList(attributes);
    CComPtr<IQXHtmlItem> html;
    ASSERT_EQ(tree->GetHtmlElement(&html), S_OK);
    EXPECT_EQ(TagName(html), "html");
    ASSERT_EQ(tree->RemoveTag(page), S_OK);
    CComPtr<IQXHtmlItem> inserted;
    ASSERT_EQ(tree->InsertTag(newTag, html, &inserted), S_OK);
    EXPECT_EQ(TagName(inserted), "%@");
    // Removing the first directive leaves its line break, hence the leading one here. The new
    // directive stands directly before "<html>" with no break added, and its null-valued "page" is
    // written as a bare word.
    EXPECT_EQ(
        Text(tree),
        "\n<%@ include file=\"a.jsp\" %>\n<%@ page import=\"java.util.*\" %><html><body>x</body></html>");
    // The test still holds the item, but its node has left the tree, so a second removal is
    // refused.
    EXPECT_EQ(tree->RemoveTag(page), E_INVALIDARG);
}

// A tree that already holds a page is refused with E_UNEXPECTED and keeps its text; a null tree
// gives E_POINTER.
TEST(CQXHtmlTreeExpertTest, ParserFillsOnlyEmptyTrees) {
    CComPtr<IQXHtmlTreeExpert> tree = Parse("<p>");
    CComPtr<IQXHtmlParser> parser;
    ASSERT_EQ(parser.CoCreateInstance(CLSID_QXHtmlParser), S_OK);
    EXPECT_EQ(parser->ParseText(CComBSTR("<b>"), nullptr, tree), E_UNEXPECTED);
    EXPECT_EQ(parser->ParseText(CComBSTR("<b>"), nullptr, nullptr), E_POINTER);
    EXPECT_EQ(Text(tree), "<p>");
}

TEST(CQXHtmlTreeExpertTest, ExampleSitePagesRoundTripAndEdit) {
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TP_SOURCE_DIR "/examples/site")) {
        const auto ext = entry.path().extension();
        if (ext != ".html" && ext != ".htm" && ext != ".jsp") {
            continue;
        }
        // Binary mode keeps line breaks from being translated, which the byte-for-byte comparison
        // with save() depends on.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string page = buffer.str();
        tp::tree::PageTree tree{page};
        EXPECT_EQ(tree.save(), page) << entry.path();
        // One attribute edit changes only that value.
        for (tp::tree::NodeId id = 0; id < tree.nodeCount(); ++id) {
            // The size sum below needs an old value to replace, so JSP blocks and attributes
            // without a value are passed over.
            if (tree.kind(id) != tp::tree::NodeKind::Element || tree.attributeCount(id) == 0 ||
                tree.attribute(id, 0).isJsp || !tree.attribute(id, 0).hasValue) {
                continue;
            }
            const std::string name(tree.attribute(id, 0).name);
            const std::size_t oldSize = tree.attribute(id, 0).value.size();
            ASSERT_TRUE(tree.setAttribute(id, name, "edited"));
            const std::string saved = tree.save();
            // "edited" has 6 bytes: replacing a value of 10 makes the page 4 bytes shorter, and
            // any other change in length fails the test.
            EXPECT_EQ(saved.size(), page.size() - oldSize + 6) << entry.path();
            break;
        }
        ++pages;
    }
    // Without this check a folder holding no pages would let the test pass with nothing compared.
    EXPECT_GT(pages, 0);
}

} // namespace
