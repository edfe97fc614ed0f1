/*
 * Drives a design document through its browser-style COM interfaces and checks what that does to
 * the page's text. Most tests wrap markup in a Page, reach elements by tag, read or edit them, and
 * compare the saved text byte for byte, since an edit may change its own spot and nothing around
 * it. The tree holds the text and the document is a view over it, so edits made through elements,
 * ranges, selects or the model all show in the same saved page. Later tests add files on disk,
 * tree items and custom mappings.
 */
#include "host/design/CDesignDocument.h"
#include "host/design/CQXParseUtils.h"
#include "host/design/DesignModel.h"
#include "host/design/ElementMapping.h"
#include "host/tree/CQXHtmlTreeExpert.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/PageTree.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using tp::design::NodeId;

namespace {

// A design document over a page, with helpers to reach its elements and saved text.
struct Page {
    explicit Page(std::string text, std::filesystem::path folder = ".")
        : tree(std::make_shared<tp::tree::PageTree>(std::move(text))),
          doc(CDesignDocument::Create(tree, folder)) {}

    // Searches the tree afresh on each call, so it sees elements that an earlier edit inserted or
    // removed. nth counts from 0 among the elements with that tag; past the end the result is a
    // null pointer, which tests use to check absence.
    CComPtr<IHTMLElement> Element(std::string_view tag, size_t nth = 0) {
        std::vector<NodeId> nodes = doc->Model().descendants(tree->root(), tag);
        return nth < nodes.size() ? doc->ElementOf(nodes[nth]) : nullptr;
    }
    std::string Saved() const { return tree->save(); }

    // Must stay declared above doc: members are initialised in declaration order, and doc is
    // created from tree.
    std::shared_ptr<tp::tree::PageTree> tree;
    CComPtr<CDesignDocument> doc;
};

CComBSTR B(const char* s) {
    return CComBSTR(s);
}

std::string Text(const CComBSTR& b) {
    return b.ToUtf8();
}

// Expects S_OK even for an attribute that does not exist; absence is told by the type VT_NULL in
// the result, not by the return code.
CComVariant Get(IHTMLElement* e, const char* name) {
    CComVariant v;
    EXPECT_EQ(e->getAttribute(B(name), 0, &v), S_OK);
    return v;
}

std::string Inner(IHTMLElement* e) {
    CComBSTR s;
    EXPECT_EQ(e->get_innerText(&s), S_OK);
    return Text(s);
}

} // namespace

// The type depends on the element and the value together: a bare nowrap is a boolean, colspan="2"
// a number, width a number on IMG but text on TD. A numeric attribute whose text is no number,
// such as height="30x", comes back as that text.
TEST(DesignElement, AttributesAreTypedAsABrowserTypesThem) {
    Page page("<table><tr><td nowrap onClick=\"go(1)\" colspan=\"2\" title=\"a &amp; b\" width=\"50%\">x</td>"
              "</tr></table><img src=x.png width=\"40\" height=\"30x\">");
    CComPtr<IHTMLElement> td = page.Element("td");
    CComPtr<IHTMLElement> img = page.Element("img");
    CComBSTR tag;
    ASSERT_EQ(td->get_tagName(&tag), S_OK);
    EXPECT_EQ(Text(tag), "TD");

    EXPECT_EQ(Get(td, "NOWRAP").vt, VT_BOOL);
    EXPECT_EQ(Get(td, "nowrap").boolVal, VARIANT_TRUE);
    EXPECT_EQ(Get(td, "missing").vt, VT_NULL);
    CComVariant colspan = Get(td, "COLSPAN");
    ASSERT_EQ(colspan.vt, VT_I4);
    EXPECT_EQ(colspan.lVal, 2);
    CComVariant title = Get(td, "title");
    ASSERT_EQ(title.vt, VT_BSTR);
    EXPECT_EQ(com::BstrToUtf8(title.bstrVal), "a & b");
    EXPECT_EQ(Get(td, "width").vt, VT_BSTR) << "a table cell's width is text";
    EXPECT_EQ(Get(img, "width").vt, VT_I4);
    EXPECT_EQ(Get(img, "height").vt, VT_BSTR) << "not a number: the text as written";

    CComVariant handler = Get(td, "onclick");
    ASSERT_EQ(handler.vt, VT_DISPATCH);
    ASSERT_NE(handler.pdispVal, nullptr);
    CComVariant source;
    // An event attribute is an object, not text. Converting a VT_DISPATCH variant to a string
    // reads the object's default property, which has to yield the handler's source.
    ASSERT_EQ(VariantChangeType(&source, &handler, 0, VT_BSTR), S_OK);
    EXPECT_EQ(com::BstrToUtf8(source.bstrVal), "go(1)");
}

TEST(DesignElement, BooleanAttributeSetAndRemovedLosslessly) {
    const std::string original = "<table>\n  <tr><TD Class=x>cell</TD></tr>\n</table>\n";
    Page page(original);
    CComPtr<IHTMLElement> td = page.Element("td");
    CComVariant on(true);
    ASSERT_EQ(td->setAttribute(B("NOWRAP"), on, 0), S_OK);
    // A true boolean is written as a bare name in the caller's spelling, while the tag's own odd
    // spelling, TD and Class=x, stays as it was.
    EXPECT_EQ(page.Saved(), "<table>\n  <tr><TD Class=x NOWRAP>cell</TD></tr>\n</table>\n");
    EXPECT_EQ(Get(td, "nowrap").vt, VT_BOOL);
    ASSERT_EQ(td->setAttribute(B("nowrap"), on, 0), S_OK);
    EXPECT_EQ(page.Saved(), "<table>\n  <tr><TD Class=x NOWRAP>cell</TD></tr>\n</table>\n")
        << "already set: quiet";

    VARIANT_BOOL removed = VARIANT_FALSE;
    // Removal ignores case and takes the blank that setAttribute put before the name; otherwise
    // the text could not equal the original again.
    ASSERT_EQ(td->removeAttribute(B("NoWrap"), 0, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_TRUE);
    EXPECT_EQ(page.Saved(), original);
    // Removing an absent attribute still succeeds; the out flag alone tells that there was nothing
    // to remove.
    ASSERT_EQ(td->removeAttribute(B("nowrap"), 0, &removed), S_OK);
    EXPECT_EQ(removed, VARIANT_FALSE);
    EXPECT_EQ(Get(td, "nowrap").vt, VT_NULL);
}

TEST(DesignElement, WrittenValuesStayInsideTheirAttribute) {
    Page page("<p title='old' id=a>text</p>");
    CComPtr<IHTMLElement> p = page.Element("p");
    const char* values[] = {"say \"hi\" & <b>", "it's", "both ' and \"", "&amp; literally", "a.jsp?x=1&y=2"};
    for (const char* value : values) {
        CComVariant v(value);
        ASSERT_EQ(p->setAttribute(B("title"), v, 0), S_OK);
        // Parsing the saved text into a second page shows what a later reader would get, not what
        // this document remembers. The count of two attributes, title and id, proves that no quote
        // in a value ended the attribute early and spilled the rest into new ones.
        Page reparsed(page.Saved());
        CComPtr<IHTMLElement> again = reparsed.Element("p");
        CComVariant read = Get(again, "title");
        ASSERT_EQ(read.vt, VT_BSTR);
        EXPECT_EQ(com::BstrToUtf8(read.bstrVal), value);
        EXPECT_EQ(reparsed.tree->attributeCount(reparsed.doc->Model().findFirst("p")), 2u) << page.Saved();
    }
}

TEST(DesignElement, ClassNameAndStyleText) {
    const std::string original = "<p class=\"k\" style=\"COLOR:red;font-size : 10px\">x</p>";
    Page page(original);
    CComPtr<IHTMLElement> p = page.Element("p");
    CComBSTR cls;
    ASSERT_EQ(p->get_className(&cls), S_OK);
    EXPECT_EQ(Text(cls), "k");

    CComPtr<IHTMLStyle> style;
    ASSERT_EQ(p->get_style(&style), S_OK);
    CComBSTR css;
    ASSERT_EQ(style->get_cssText(&css), S_OK);
    EXPECT_EQ(Text(css), "color: red; font-size: 10px");
    // cssText reads in normalised form, but writing that form back compares equal to the
    // declarations present, so the odd spacing and capitals in the page survive.
    ASSERT_EQ(style->put_cssText(css), S_OK);
    EXPECT_EQ(page.Saved(), original) << "the same declarations keep their text";

    ASSERT_EQ(style->put_cssText(B("Color : blue;")), S_OK);
    EXPECT_EQ(page.Saved(), "<p class=\"k\" style=\"color: blue\">x</p>");
    // An empty value drops the whole attribute with its leading blank, for style and class alike,
    // so a bare <p> is left.
    ASSERT_EQ(style->put_cssText(B("")), S_OK);
    ASSERT_EQ(p->put_className(B("")), S_OK);
    EXPECT_EQ(page.Saved(), "<p>x</p>");
}

TEST(DesignElement, InnerHtmlReplacementSavesLosslessly) {
    Page page(
        "<html>\n<body>\n<div id=a>old <b>x</b></div>\n<p class='k'>keep &amp; this</p>\n</body></html>");
    CComPtr<IHTMLElement> div = page.Element("div");
    ASSERT_EQ(div->put_innerHTML(B("new <i>y</i>")), S_OK);
    EXPECT_EQ(
        page.Saved(),
        "<html>\n<body>\n<div id=a>new <i>y</i></div>\n<p class='k'>keep &amp; this</p>\n</body></html>");
    CComBSTR inner;
    ASSERT_EQ(div->get_innerHTML(&inner), S_OK);
    EXPECT_EQ(Text(inner), "new <i>y</i>");
    EXPECT_NE(page.Element("i"), nullptr) << "the markup became elements";
    EXPECT_EQ(Inner(div), "new y");
}

TEST(DesignElement, OuterHtmlEmptyRemovesTheElement) {
    Page page("<ul>\n  <li>one</li>\n  <li id=two>two</li>\n  <li>three</li>\n</ul>");
    CComPtr<IHTMLElement> li = page.Element("li", 1);
    CComBSTR outer;
    ASSERT_EQ(li->get_outerHTML(&outer), S_OK);
    EXPECT_EQ(Text(outer), "<li id=two>two</li>");
    ASSERT_EQ(li->put_outerHTML(B("")), S_OK);
    // The line break and indent before the removed item and those after it are separate text, so
    // both stay and leave a line of blanks.
    EXPECT_EQ(page.Saved(), "<ul>\n  <li>one</li>\n  \n  <li>three</li>\n</ul>");
    CComPtr<IHTMLElementCollection> all;
    ASSERT_EQ(page.doc->get_all(&all), S_OK);
    LONG length = 0;
    ASSERT_EQ(all->get_length(&length), S_OK);
    EXPECT_EQ(length, 3) << "UL and two LI";
}

TEST(DesignElement, InsertAdjacentHtmlAtEachPosition) {
    struct Case {
        const char* where;
        const char* expected;
    };
    const Case cases[] = {
        {"BeforeBegin", "<div><X></X><p>a</p></div>"},
        {"afterBegin", "<div><p><X></X>a</p></div>"},
        {"BeforeEnd", "<div><p>a<X></X></p></div>"},
        {"AFTEREND", "<div><p>a</p><X></X></div>"},
    };
    // Each position needs a fresh page, as the insertions would otherwise pile up. The position
    // names are matched without regard to case, and one that is none of the four is refused with
    // E_INVALIDARG.
    for (const Case& c : cases) {
        Page page("<div><p>a</p></div>");
        ASSERT_EQ(page.Element("p")->insertAdjacentHTML(B(c.where), B("<X></X>")), S_OK) << c.where;
        EXPECT_EQ(page.Saved(), c.expected) << c.where;
    }
    Page page("<p>a</p>");
    EXPECT_EQ(page.Element("p")->insertAdjacentHTML(B("Inside"), B("<X>")), E_INVALIDARG);
}

TEST(DesignElement, InnerTextRendersAsABrowserShowsIt) {
    // The sample mixes what rendering has to sort out: runs of blanks and a line break shrink to
    // one blank, the entity is decoded, blocks and BR give a CRLF, LI elements end without a
    // closing tag, and the script adds no text.
    Page page("<body><p>Hello   <b>big</b>\n world &amp; more</p><ul><li>one<li>two</ul>"
              "<script>var x;</script>a<br>b</body>");
    CComPtr<IHTMLElement> body;
    ASSERT_EQ(page.doc->get_body(&body), S_OK);
    EXPECT_EQ(Inner(body), "Hello big world & more\r\none\r\ntwo\r\na\r\nb");
    EXPECT_EQ(Inner(page.Element("li", 1)), "two");

    // Text is escaped on the way in, so "<" is saved as &lt; and reads back as typed instead of
    // starting a tag.
    ASSERT_EQ(page.Element("p")->put_innerText(B("x < y")), S_OK);
    EXPECT_EQ(Inner(page.Element("p")), "x < y");
    EXPECT_NE(page.Saved().find("<p>x &lt; y</p>"), std::string::npos);
}

TEST(DesignElement, StructureParentAllTagsAndIdentity) {
    Page page("<html><body><div id=d><p name=n>a</p><P>b</P></div></body></html>");
    CComPtr<IHTMLElement> p = page.Element("p");
    CComPtr<IHTMLElement> parent;
    ASSERT_EQ(p->get_parentElement(&parent), S_OK);
    // Compares raw pointers: asking for the same element by two routes has to give the same
    // object, on which identity checks by callers can rely.
    EXPECT_EQ(parent.Get(), page.Element("div").Get()) << "one object per element";

    CComPtr<IHTMLElementCollection> all;
    ASSERT_EQ(page.doc->get_all(&all), S_OK);
    CComPtr<IDispatch> byTag;
    ASSERT_EQ(all->tags(CComVariant("p"), &byTag), S_OK);
    // tags hands back a bare IDispatch, so the collection interface has to be queried from it
    // before counting.
    CComQIPtr<IHTMLElementCollection> ps(byTag.Get());
    ASSERT_TRUE(ps);
    LONG length = 0;
    ps->get_length(&length);
    EXPECT_EQ(length, 2);
    CComPtr<IDispatch> named;
    // A text index looks the element up by name, ignoring case: "N" finds name=n. With a single
    // match the result is the element itself rather than a collection.
    ASSERT_EQ(all->item(CComVariant("N"), CComVariant(), &named), S_OK);
    EXPECT_TRUE(CComPtr<IDispatch>(named).IsEqualObject(p));

    CComPtr<IDispatch> inside;
    // An element's own collection holds its descendants without itself, so DIV gives 2 for its two
    // P elements.
    ASSERT_EQ(page.Element("div")->get_all(&inside), S_OK);
    CComQIPtr<IHTMLElementCollection> divAll(inside.Get());
    divAll->get_length(&length);
    EXPECT_EQ(length, 2);

    CComPtr<IHTMLElement> html = page.Element("html");
    CComPtr<IHTMLElement> none;
    // The topmost element has no parent element; the call succeeds and leaves the pointer null, so
    // callers must test the pointer and not just the result code.
    ASSERT_EQ(html->get_parentElement(&none), S_OK);
    EXPECT_EQ(none.Get(), nullptr);
}

// As gives a null pointer when the element does not support the interface. That lets callers
// recognise the kind of an element by what it can be queried for, so an interface offered on a
// wrong tag would mislead them.
TEST(DesignElement, KindInterfacesBelongToTheirTags) {
    Page page("<ul><li>a</li></ul><ol "
              "start=3><li>b</li></ol><select></select><button>Go</button><object></object>");
    EXPECT_TRUE(page.Element("ul").As<IHTMLUListElement>());
    EXPECT_FALSE(page.Element("ul").As<IHTMLOListElement>());
    CComPtr<IHTMLOListElement> ol = page.Element("ol").As<IHTMLOListElement>();
    ASSERT_TRUE(ol);
    LONG start = 0;
    ol->get_start(&start);
    EXPECT_EQ(start, 3);
    EXPECT_TRUE(page.Element("select").As<IHTMLSelectElement>());
    EXPECT_FALSE(page.Element("select").As<IHTMLOptionElement>());
    EXPECT_FALSE(page.Element("li").As<IHTMLSelectElement>());
    CComPtr<IHTMLObjectElement> object = page.Element("object").As<IHTMLObjectElement>();
    ASSERT_TRUE(object);
    CComPtr<IDispatch> control;
    // No control runs behind the OBJECT tag here; the call succeeds with a null pointer.
    EXPECT_EQ(object->get_object(&control), S_OK);
    EXPECT_EQ(control.Get(), nullptr);

    CComPtr<IHTMLButtonElement> button = page.Element("button").As<IHTMLButtonElement>();
    ASSERT_TRUE(button);
    CComPtr<IHTMLTxtRange> range;
    // A range made from a button covers the button's content, so writing its text replaces what
    // stands between the tags and leaves the tags in place.
    ASSERT_EQ(button->createTextRange(&range), S_OK);
    CComBSTR text;
    range->get_text(&text);
    EXPECT_EQ(Text(text), "Go");
    ASSERT_EQ(range->put_text(B("Stop")), S_OK);
    EXPECT_NE(page.Saved().find("<button>Stop</button>"), std::string::npos);
}

TEST(DesignSelect, OptionsReadRemovedAndAddedThroughTheFactory) {
    Page page(
        "<form><select name=s>\n<option value=1 selected>One\n<option>Two &amp; more\n</select></form>");
    CComPtr<IHTMLSelectElement> select = page.Element("select").As<IHTMLSelectElement>();
    ASSERT_TRUE(select);
    LONG length = 0;
    ASSERT_EQ(select->get_length(&length), S_OK);
    ASSERT_EQ(length, 2);

    struct Expected {
        const char* text;
        const char* value;
        VARIANT_BOOL selected;
    };
    // The second option has no value attribute, so its value falls back to its text, with the
    // entity decoded and the line break at the end trimmed off.
    const Expected expected[] = {{"One", "1", VARIANT_TRUE}, {"Two & more", "Two & more", VARIANT_FALSE}};
    for (LONG i = 0; i < 2; ++i) {
        CComPtr<IDispatch> item;
        ASSERT_EQ(select->item(CComVariant(int(i)), CComVariant(), &item), S_OK);
        CComQIPtr<IHTMLOptionElement> option(item.Get());
        ASSERT_TRUE(option);
        CComBSTR text, value;
        VARIANT_BOOL selected = 0, defaultSelected = 0;
        option->get_text(&text);
        option->get_value(&value);
        option->get_selected(&selected);
        option->get_defaultSelected(&defaultSelected);
        EXPECT_EQ(Text(text), expected[i].text);
        EXPECT_EQ(Text(value), expected[i].value);
        EXPECT_EQ(selected, expected[i].selected);
        // As long as nobody has changed the selection, the current state equals the default state
        // given by the markup.
        EXPECT_EQ(defaultSelected, expected[i].selected);
    }

    // The option editor's write-back: remove every option, empty the list, add new ones from the factory.
    ASSERT_EQ(select->remove(1), S_OK);
    // Index 1 went first, so index 0 still names the option that is left; removing upwards would
    // shift the indexes.
    ASSERT_EQ(select->remove(0), S_OK);
    ASSERT_EQ(select->remove(5), S_OK) << "out of range does nothing";
    // Removing options leaves the line breaks that stood between them. Emptying the content clears
    // those too, which is why the saved text below has none.
    ASSERT_EQ(page.Element("select")->put_innerHTML(B("")), S_OK);
    CComPtr<IHTMLWindow2> window;
    ASSERT_EQ(page.doc->get_parentWindow(&window), S_OK);
    CComPtr<IHTMLOptionElementFactory> factory;
    ASSERT_EQ(window->get_Option(&factory), S_OK);
    struct Row {
        const char* text;
        const char* value;
        bool selected;
    };
    const Row rows[] = {{"Red", "r", true}, {"Blue \"b\"", "b&c", false}};
    for (int r = 0; r < 2; ++r) {
        CComPtr<IHTMLOptionElement> option;
        // The factory takes text, value, default state and current state, in that order. The row's
        // flag goes in as the default and false as the current state, so the checks below expect
        // selected to be false in both rows while defaultSelected follows the row.
        ASSERT_EQ(factory->create(CComVariant(rows[r].text), CComVariant(rows[r].value),
                                  CComVariant(rows[r].selected), CComVariant(false), &option),
                  S_OK);
        // add takes an element, so the new option has to be queried for its element interface
        // first.
        CComPtr<IHTMLElement> element = option.As<IHTMLElement>();
        ASSERT_EQ(select->add(element, CComVariant(r)), S_OK);
        VARIANT_BOOL selected = VARIANT_TRUE, defaultSelected = 0;
        option->get_selected(&selected);
        option->get_defaultSelected(&defaultSelected);
        EXPECT_EQ(selected, VARIANT_FALSE);
        EXPECT_EQ(defaultSelected, rows[r].selected ? VARIANT_TRUE : VARIANT_FALSE);
    }
    // The default state is what gets saved as the selected attribute. Escaping depends on the
    // place: & becomes &amp; in the value, while quotes in the option's text stay as they are.
    EXPECT_EQ(page.Saved(), "<form><select name=s><option value=\"r\" selected>Red</option>"
                            "<option value=\"b&amp;c\">Blue \"b\"</option></select></form>");
    select->get_length(&length);
    EXPECT_EQ(length, 2);
}

TEST(DesignSelection, SpanningThreeListItems) {
    Page page(
        "<html><body><p>Intro</p><ul><li>one</li><li>two</li><li>three</li><li>four</li></ul></body></html>");
    CComPtr<IHTMLBodyElement> body = page.Element("body").As<IHTMLBodyElement>();
    ASSERT_TRUE(body);
    CComPtr<IHTMLTxtRange> range, last;
    ASSERT_EQ(body->createTextRange(&range), S_OK);
    ASSERT_EQ(body->createTextRange(&last), S_OK);
    ASSERT_EQ(range->moveToElementText(page.Element("li", 0)), S_OK);
    ASSERT_EQ(last->moveToElementText(page.Element("li", 2)), S_OK);
    // Moves the end of range to the end of last and leaves its start alone, so a range over the
    // first item grows to cover items 0 to 2.
    ASSERT_EQ(range->setEndPoint(B("EndToEnd"), last), S_OK);
    ASSERT_EQ(range->select(), S_OK);

    CComPtr<IHTMLSelectionObject> selection;
    ASSERT_EQ(page.doc->get_selection(&selection), S_OK);
    CComBSTR type;
    selection->get_type(&type);
    EXPECT_EQ(Text(type), "Text");
    CComPtr<IDispatch> created;
    // The selection returns a new range object, so the checks below test what the document stored
    // and not the range that made the selection.
    ASSERT_EQ(selection->createRange(&created), S_OK);
    CComQIPtr<IHTMLTxtRange> selected(created.Get());
    ASSERT_TRUE(selected);
    CComBSTR text;
    selected->get_text(&text);
    EXPECT_EQ(Text(text), "one\r\ntwo\r\nthree");

    // The fourth item lies outside, which shows that the end point stops at the third.
    const bool inside[] = {true, true, true, false};
    for (size_t i = 0; i < 4; ++i) {
        CComPtr<IHTMLTxtRange> item;
        body->createTextRange(&item);
        ASSERT_EQ(item->moveToElementText(page.Element("li", i)), S_OK);
        VARIANT_BOOL in = 0;
        ASSERT_EQ(selected->inRange(item, &in), S_OK);
        EXPECT_EQ(in != VARIANT_FALSE, inside[i]) << "item " << i;
    }
    CComPtr<IHTMLElement> parent;
    ASSERT_EQ(selected->parentElement(&parent), S_OK);
    // The parent is the innermost element around the whole range: no single LI holds all three
    // items, so it is their UL.
    EXPECT_EQ(parent.Get(), page.Element("ul").Get());
}

TEST(DesignDocument, TitleAndCharset) {
    // The title has outer blanks, a double blank and an entity. Reading trims, collapses and
    // decodes them, which gives "My & page".
    Page page("<html><head><title> My &amp;  page </title>"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; "
              "charset=iso-8859-1\"></head><body></body></html>");
    CComBSTR title, charset;
    ASSERT_EQ(page.doc->get_title(&title), S_OK);
    EXPECT_EQ(Text(title), "My & page");
    ASSERT_EQ(page.doc->get_charset(&charset), S_OK);
    EXPECT_EQ(Text(charset), "iso-8859-1");
    // Replaces the charset part inside the META content and keeps "text/html; " before it.
    ASSERT_EQ(page.doc->put_charset(B("utf-8")), S_OK);
    ASSERT_EQ(page.doc->put_title(B("A <new> one")), S_OK);
    EXPECT_EQ(
        page.Saved(),
        "<html><head><title>A &lt;new&gt; one</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body></body></html>");

    // Without a TITLE element the setter has to create one, and it belongs inside HEAD.
    Page bare("<html><head></head><body>x</body></html>");
    ASSERT_EQ(bare.doc->put_title(B("T")), S_OK);
    EXPECT_EQ(bare.Saved(), "<html><head><title>T</title></head><body>x</body></html>");
}

namespace {

// Makes a small site on disk for the tests that resolve relative paths. The process id in the name
// keeps test processes that run at the same time apart. The picture is a header of 24 bytes
// without image data, which suffices to read its size of 200 by 100. Each stream is a temporary,
// closed at the end of its statement, so the files are complete on return. The caller removes the
// folder.
std::filesystem::path SiteFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("tagprops-design-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "img");
    std::ofstream(folder / "img" / "pic.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\xC8\0\0\0\x64", 24);
    std::ofstream(folder / "site.css")
        << "/* site */\nh1, .title { color: navy }\n.note:hover { COLOR : red }";
    return folder;
}

} // namespace

TEST(DesignDocument, ImageSizeFromAttributesOrTheFile) {
    std::filesystem::path folder = SiteFolder();
    struct Case {
        const char* markup;
        LONG width, height;
    };
    // One given side scales the other by the file's 200 by 100: width 50 gives 50 * 100 / 200 =
    // 25, and height 10 gives width 20. The third case needs %2E decoded to a dot and the query
    // cut off before the file is found. With both sides given, a missing file does not matter; a
    // web address without sizes gives 0 by 0.
    const Case cases[] = {
        {"<img src=\"img/pic.png\">", 200, 100},
        {"<img src=\"img/pic.png\" width=50>", 50, 25},
        {"<img src=\"img/pic%2Epng?v=1\" height=\"10\">", 20, 10},
        {"<IMG SRC=missing.png WIDTH=10 HEIGHT=20>", 10, 20},
        {"<img src=\"http://example.com/pic.png\">", 0, 0},
    };
    for (const Case& c : cases) {
        Page page(c.markup, folder);
        CComPtr<IHTMLImgElement> img = page.Element("img").As<IHTMLImgElement>();
        ASSERT_TRUE(img) << c.markup;
        // Starting at -1 makes a result of 0 distinguishable from a value that was never written.
        LONG width = -1, height = -1;
        ASSERT_EQ(img->get_width(&width), S_OK);
        ASSERT_EQ(img->get_height(&height), S_OK);
        EXPECT_EQ(width, c.width) << c.markup;
        EXPECT_EQ(height, c.height) << c.markup;
    }
    std::filesystem::remove_all(folder);
}

TEST(DesignDocument, StyleSheetsFromStyleElementsAndLinkedFiles) {
    std::filesystem::path folder = SiteFolder();
    Page page("<html><head><style><!-- .big { font-size:20px } --></style>"
              "<link rel=\"stylesheet\" href=\"site.css\"><link rel=stylesheet "
              "href=\"http://x/y.css\"></head></html>",
              folder);
    CComPtr<IHTMLStyleSheetsCollection> sheets;
    ASSERT_EQ(page.doc->get_styleSheets(&sheets), S_OK);
    LONG count = 0;
    sheets->get_length(&count);
    // The remote sheet counts as a sheet but adds no rules, so the index of a sheet still matches
    // its place in the page.
    ASSERT_EQ(count, 3);
    std::vector<std::pair<std::string, std::string>> seen;
    for (LONG s = 0; s < count; ++s) {
        // This collection takes its index by pointer and returns the sheet inside a variant,
        // unlike the rules collection below, which takes a plain number.
        CComVariant index(static_cast<int>(s));
        CComVariant item;
        ASSERT_EQ(sheets->item(&index, &item), S_OK);
        // The query takes a reference of its own; the one in item is released when item goes out
        // of scope.
        CComQIPtr<IHTMLStyleSheet> sheet(item.pdispVal);
        ASSERT_TRUE(sheet);
        CComPtr<IHTMLStyleSheetRulesCollection> rules;
        ASSERT_EQ(sheet->get_rules(&rules), S_OK);
        LONG n = 0;
        rules->get_length(&n);
        for (LONG r = 0; r < n; ++r) {
            CComPtr<IHTMLStyleSheetRule> rule;
            ASSERT_EQ(rules->item(r, &rule), S_OK);
            CComBSTR selector, css;
            CComPtr<IHTMLStyle> style;
            rule->get_selectorText(&selector);
            rule->get_style(&style);
            style->get_cssText(&css);
            seen.emplace_back(Text(selector), Text(css));
        }
    }
    const std::vector<std::pair<std::string, std::string>> expected = {{".big", "font-size: 20px"},
                                                                       {"h1", "color: navy"},
                                                                       {".title", "color: navy"},
                                                                       {".note:hover", "color: red"}};
    EXPECT_EQ(seen, expected);
    std::filesystem::remove_all(folder);
}

// The class list follows edits of the page's sheets: a STYLE inserted before another gives its entries
// first and the later sheet's rule still wins; a removed STYLE and one inside removed markup give none.
TEST(DesignDocument, StyleClassesFollowInsertedAndRemovedStyleElements) {
    Page page("<html><head><style id=old>.b { color: blue } .a { color: red }</style></head>"
              "<body><div id=gone><style>.g { color: gray }</style></div><p>x</p></body></html>");
    tp::design::DesignModel& model = page.doc->Model();
    // Asks the model again on each call, so a list that was not refreshed after an edit would show
    // up as a wrong text.
    const auto describe = [&] {
        std::string text;
        for (const tp::design::StyleClass& entry : model.styleClasses())
            text += "[" + entry.name + "] " + entry.cssText + "; ";
        return text;
    };
    // Walks the whole tree in order and returns the first match, or kNoNode. Ids are looked up
    // anew for each edit rather than kept across changes.
    const auto byId = [&](std::string_view id) {
        for (NodeId at : model.descendants(page.tree->root()))
            if (page.tree->attributeValue(at, "id") == id)
                return at;
        return tp::design::kNoNode;
    };
    EXPECT_EQ(describe(), "[b] color: blue; [a] color: red; [g] color: gray; ");
    // Class names are compared without regard to case, so .B and .b share one entry. The new sheet
    // comes first and gives it its place and spelling, while the later sheet still decides the
    // declarations: [B] is blue, not black.
    ASSERT_NE(model.insertAdjacentHTML(byId("old"), tp::tree::InsertWhere::BeforeBegin,
                                       "<style id=new>.c { color: green } .B { color: black }</style>"),
              tp::design::kNoNode);
    EXPECT_EQ(describe(), "[c] color: green; [B] color: blue; [a] color: red; [g] color: gray; ");
    ASSERT_TRUE(model.setOuterHTML(byId("gone"), ""));
    // With the old sheet gone its .a disappears, and nothing overrides .B any longer, so its own
    // black comes through.
    ASSERT_TRUE(model.setOuterHTML(byId("old"), ""));
    EXPECT_EQ(describe(), "[c] color: green; [B] color: black; ");
    // A STYLE inside a paragraph counts as well. It comes last in the page, so its entry goes to
    // the end of the list.
    ASSERT_NE(model.insertAdjacentHTML(page.tree->findAll("p").front(), tp::tree::InsertWhere::AfterBegin,
                                       "<style>.a { color: white }</style>"),
              tp::design::kNoNode);
    EXPECT_EQ(describe(), "[c] color: green; [B] color: black; [a] color: white; ");
}

TEST(DesignDocument, PageWithoutBodyHasAnImpliedOne) {
    Page page("<p>a</p>");
    CComPtr<IHTMLElement> body;
    // The page has no BODY tag, yet the call must give an element, since callers insert at its
    // start and read its text.
    ASSERT_EQ(page.doc->get_body(&body), S_OK);
    ASSERT_TRUE(body);
    CComBSTR tag;
    body->get_tagName(&tag);
    EXPECT_EQ(Text(tag), "BODY");
    ASSERT_EQ(body->insertAdjacentHTML(B("afterBegin"), B("<OBJECT QXJSPTAG=\"%@\"></OBJECT>")), S_OK);
    // Inserting into the implied body writes just the markup given; no BODY tag appears in the
    // saved text.
    EXPECT_EQ(page.Saved(), "<OBJECT QXJSPTAG=\"%@\"></OBJECT><p>a</p>");
    CComPtr<IHTMLElement> parent;
    page.Element("p")->get_parentElement(&parent);
    // The parent is the very object that get_body returned, so walking up from an element and
    // asking for the body agree.
    EXPECT_EQ(parent.Get(), body.Get());
}

TEST(DesignDocument, ElementNamesAndTreeItems) {
    CComPtr<CQXHtmlTreeExpert> expert = com::MakeComObject<CQXHtmlTreeExpert>();
    ASSERT_TRUE(expert->Fill("<form><input name=\"q\" id=i><input id=\"only\"><p>x</p></form>", nullptr));
    // Here the document is made from a tree expert instead of a PageTree, so that tree items and
    // elements work on the same nodes.
    CComPtr<CDesignDocument> doc =
        CDesignDocument::Create(static_cast<IQXHtmlTreeExpert*>(expert.Get()), ".");
    ASSERT_TRUE(doc);
    std::vector<NodeId> inputs = doc->Model().descendants(doc->Model().tree().root(), "input");
    ASSERT_EQ(inputs.size(), 2u);
    // The first input has both a name and an id, and the name wins. The second falls back to its
    // id, and the P with neither gives an empty text.
    EXPECT_EQ(std::string(CDynamicScriptObject::GetElementName(doc->ElementOf(inputs[0]))), "q");
    EXPECT_EQ(std::string(CDynamicScriptObject::GetElementName(doc->ElementOf(inputs[1]))), "only");
    EXPECT_TRUE(CDynamicScriptObject::GetElementName(doc->ElementOf(doc->Model().findFirst("p"))).IsEmpty());

    CComPtr<IQXHtmlItem> item;
    ASSERT_EQ(CQXParseUtils::GetIQXHtmlItemFromIHTMLElement(doc->ElementOf(inputs[0]), "INPUT", &item), S_OK);
    CComBSTR name;
    ASSERT_EQ(item->GetAttribute(CComBSTR("name"), &name), S_OK);
    EXPECT_EQ(name.ToUtf8(), "q");
    ASSERT_EQ(item->SetAttribute(CComBSTR("name"), CComBSTR("query")), S_OK);
    EXPECT_EQ(std::string(CDynamicScriptObject::GetElementName(doc->ElementOf(inputs[0]))), "query")
        << "the item and the element are one node";
    CComPtr<IQXHtmlItem> wrong;
    // The tag passed in has to match the element's; asking for P on an INPUT fails and leaves the
    // out pointer null.
    EXPECT_EQ(CQXParseUtils::GetIQXHtmlItemFromIHTMLElement(doc->ElementOf(inputs[0]), "P", &wrong), E_FAIL);
    EXPECT_EQ(wrong.Get(), nullptr);
}

namespace {

// Shows each JSP expression as a SPAN whose EXPR attribute is the expression, the way JSP placeholders
// are shown; writes go to the construct's text.
class ExpressionMapping : public tp::design::ElementMapping {
public:
    bool handles(const tp::tree::PageTree& tree, NodeId id) const override {
        return tree.kind(id) == tp::tree::NodeKind::JspExpression;
    }
    std::string tagName(const tp::tree::PageTree&, NodeId) const override { return "span"; }
    std::optional<std::string> attribute(const tp::tree::PageTree& tree, NodeId id,
                                         std::string_view name) const override {
        if (!tp::tree::namesEqual(name, "expr"))
            return std::nullopt;
        std::string_view text = tree.startTagText(id);
        // Cuts off "<%=" in front and "%>" behind, five characters in all: "<%= cart.total %>" has
        // 17, so 12 remain, " cart.total " with its blanks.
        return std::string(text.substr(3, text.size() - 5));
    }
    bool setAttribute(tp::tree::PageTree& tree, NodeId id, std::string_view name,
                      std::optional<std::string_view> value) override {
        if (!tp::tree::namesEqual(name, "expr") || !value)
            return false;
        // The new construct goes in before the old one is removed, because id marks the place for
        // the insertion. If the insertion fails, the && stops there and the old construct stays.
        // The result is a different node, so the id must not be used after success.
        return tree.insertMarkup(id, tp::tree::InsertWhere::AfterEnd, "<%=" + std::string(*value) + "%>") !=
                   tp::tree::kNoNode &&
               tree.removeNode(id);
    }
    bool removeAttribute(tp::tree::PageTree&, NodeId, std::string_view) override { return false; }
};

} // namespace

TEST(DesignDocument, MappedConstructsAppearAsElements) {
    Page page("<p>Total: <%= cart.total %> EUR</p>");
    // The model takes ownership of the mapping. It is added before the first search, since a
    // search for "span" finds the expression by way of it.
    page.doc->Model().addMapping(std::make_unique<ExpressionMapping>());
    CComPtr<IHTMLElement> span = page.Element("span");
    ASSERT_TRUE(span);
    CComBSTR tag;
    span->get_tagName(&tag);
    EXPECT_EQ(Text(tag), "SPAN");
    CComVariant expr = Get(span, "EXPR");
    ASSERT_EQ(expr.vt, VT_BSTR);
    EXPECT_EQ(com::BstrToUtf8(expr.bstrVal), " cart.total ");
    CComPtr<IHTMLElement> parent;
    span->get_parentElement(&parent);
    EXPECT_EQ(parent.Get(), page.Element("p").Get());
    // The expression adds no text of its own, and the blanks on both sides of it collapse into
    // one.
    EXPECT_EQ(Inner(page.Element("p")), "Total: EUR");

    ASSERT_EQ(span->setAttribute(B("expr"), CComVariant(" cart.sum "), 0), S_OK);
    EXPECT_EQ(page.Saved(), "<p>Total: <%= cart.sum %> EUR</p>");
    VARIANT_BOOL removed = VARIANT_TRUE;
    // The element is looked up again because the write above replaced the node. The mapping
    // refuses removal, and that must reach the caller as E_FAIL rather than as success with a
    // false flag.
    EXPECT_EQ(page.Element("span")->removeAttribute(B("expr"), 0, &removed), E_FAIL);
}

TEST(DesignDocument, BadPagesLoadAndStayByteIdentical) {
    std::string deep;
    // With 100000 open elements, code that goes one call deeper per level could run out of stack,
    // so this page guards the walks over the tree.
    for (int i = 0; i < 100000; ++i)
        deep += "<div>";
    deep += "bottom";
    // The second page is built with its length, 22, because it holds zero bytes at which a plain
    // literal would end. The others bring an open quote, bytes that are not valid UTF-8,
    // unfinished tags, an open STYLE and stray end tags.
    const std::string pages[] = {
        deep,
        std::string("<p title=\"a\0b\">x\0y</p>", 22),
        "<p class=\"unterminated><b>bold",
        "\xff\xfe<p>\xc3(</p><select><option>a<option",
        "<style>p { color: red",
        "</p></p><li>stray",
    };
    for (const std::string& text : pages) {
        Page page(text);
        CComPtr<IHTMLElementCollection> all;
        ASSERT_EQ(page.doc->get_all(&all), S_OK);
        LONG length = 0;
        all->get_length(&length);
        CComPtr<IHTMLElement> body;
        ASSERT_EQ(page.doc->get_body(&body), S_OK);
        CComBSTR text16;
        EXPECT_EQ(body->get_innerText(&text16), S_OK);
        CComPtr<IHTMLStyleSheetsCollection> sheets;
        EXPECT_EQ(page.doc->get_styleSheets(&sheets), S_OK);
        // A page may yield no elements at all, and then length - 1 would be no valid index.
        if (length > 0) {
            CComPtr<IDispatch> last;
            // The last element in page order is the innermost DIV on the deep page, the longest
            // way for moving a range.
            all->item(CComVariant(int(length - 1)), CComVariant(), &last);
            CComQIPtr<IHTMLElement> element(last.Get());
            ASSERT_TRUE(element);
            CComPtr<IHTMLTxtRange> range;
            CComPtr<IHTMLBodyElement> bodyRange = body.As<IHTMLBodyElement>();
            // The body interface is optional here, so the range part is skipped when the query
            // gives null. The result of the move is not checked either: what counts is that it
            // returns and leaves the page's text unchanged.
            if (bodyRange) {
                ASSERT_EQ(bodyRange->createTextRange(&range), S_OK);
                range->moveToElementText(element);
            }
        }
        EXPECT_EQ(page.Saved(), text) << "nothing was edited";
    }
}
