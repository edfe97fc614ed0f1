// Reading and writing the element through the sheet in both views, with the
// page text after each write compared byte for byte.

#include "platform/mfc/Exceptions.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

// A sheet over one element in the source view, without opening a dialog: the tests call the sheet
// directly. The sheet is the last member and so is destroyed before the page and the recorder it
// was built on.
struct SourceSheetOf {
    Page page;
    Recorder recorder;
    std::unique_ptr<CHTMLTagPropertySheet> sheet;
    SourceSheetOf(const char* text, const char* tag) : page(text) {
        sheet = SourceSheet(page.Item(tag), recorder);
    }
};

// The same for the design view, where the sheet works on an element of the document. The view is
// built from the page, so page has to be declared before design, and changes made through the
// element show in the page text.
struct DesignSheetOf {
    Page page;
    DesignView design;
    std::unique_ptr<CHTMLTagPropertySheet> sheet;
    DesignSheetOf(const char* text, const char* tag) : page(text), design(page) {
        sheet =
            std::make_unique<CHTMLTagPropertySheet>(design.Element(tag), design.Document(), "/site/page.html",
                                                    7, nullptr, nullptr, nullptr, nullptr, FALSE, nullptr);
    }
};

struct WriteCase {
    const char* what;
    const char* page; // the element is the A
    // Matched without regard to case. An attribute that is present keeps the spelling of the page,
    // while a new one is written in lower case: TARGET becomes target.
    const char* name;
    const char* value; // null: a flag attribute
    const char* expected;
};

// Found by the test library through the type's namespace. It makes a failing case print its
// description instead of the bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

const WriteCase kSourceWrites[] = {
    {"one trailing backslash is doubled", R"(<a href="x">t</a>)", "HREF", "c:\\dir\\",
     R"(<a href="c:\dir\\">t</a>)"},
    {"two trailing backslashes stay", R"(<a href="x">t</a>)", "HREF", "c:\\dir\\\\",
     R"(<a href="c:\dir\\">t</a>)"},
    {"a new attribute goes before the end of the tag", R"(<a href="x">t</a>)", "TARGET", "_top",
     R"(<a href="x" target="_top">t</a>)"},
    {"a flag is written without value", R"(<a href="x">t</a>)", "NOWRAP", nullptr,
     R"(<a href="x" nowrap>t</a>)"},
    {"the value is rewritten in place", R"(<A HREF='x' ID=1>t</A>)", "href", "y.html",
     R"(<A HREF='y.html' ID=1>t</A>)"},
};

class SourceWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SourceWriteTest, WritesTheItem) {
    const WriteCase& c = GetParam();
    SourceSheetOf s(c.page, "a");
    s.sheet->AddAttribute(c.name, c.value);
    EXPECT_EQ(s.page.Text(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceWriteTest, ::testing::ValuesIn(kSourceWrites));

// The source view returns the text as it stands in the page, so the entity is not decoded as it is
// in the design view. An attribute without a value succeeds with an empty string, which sets it
// apart from an absent one: that fails and leaves the caller's string alone.
TEST(SourceView, ReadsAsWrittenAndFailsForAnAbsentAttribute) {
    SourceSheetOf s(R"(<a href="a&amp;b" title>t</a>)", "a");
    CString value = "untouched";
    EXPECT_EQ(s.sheet->GetAttributeValue("HREF", value), S_OK);
    EXPECT_STREQ(value, "a&amp;b");
    EXPECT_EQ(s.sheet->GetAttributeValue("title", value), S_OK);
    EXPECT_TRUE(value.IsEmpty());
    value = "untouched";
    EXPECT_TRUE(FAILED(s.sheet->GetAttributeValue("NAME", value)));
    EXPECT_STREQ(value, "untouched");
    EXPECT_TRUE(s.sheet->AttributeIsUsed("title"));
    EXPECT_FALSE(s.sheet->AttributeIsUsed("name"));
    // A dummy that is not null and is not dereferenced. It shows that the failing call sets the
    // pointer to null and does not just leave it.
    IDispatch* dispatch = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(s.sheet->GetAttributeDispatch("HREF", &dispatch), E_FAIL);
    EXPECT_EQ(dispatch, nullptr);
}

TEST(SourceView, RemovesWithTheBlankBefore) {
    // Taking only the attribute would leave two blanks before href.
    SourceSheetOf s(R"(<a id="1" href="x">t</a>)", "a");
    s.sheet->RemoveAttribute("ID");
    EXPECT_EQ(s.page.Text(), R"(<a href="x">t</a>)");
}

TEST(SourceView, InnerTextIsTheSheetsOwn) {
    // The text t of the element is not read, and the text set here does not reach the page. The
    // sheet holds it for the caller, unlike in the design view, where it goes to the element.
    SourceSheetOf s("<a>t</a>", "a");
    EXPECT_STREQ(s.sheet->GetInnerText(), "");
    s.sheet->SetInnerText("new");
    s.sheet->AppendToInnerText(" text");
    EXPECT_STREQ(s.sheet->GetInnerText(), "new text");
    EXPECT_EQ(s.page.Text(), "<a>t</a>");
}

TEST(SourceView, RenamesTheTagAndTakesTheNewTagsGUID) {
    SourceSheetOf s(R"(<b class="k">t</b>)", "b");
    ASSERT_TRUE(s.sheet->CanSetTagName());
    // The start tag and the end tag have to change together, or the element would no longer be
    // closed. The attributes stay, and the new name is written in lower case.
    s.sheet->SetTagName("I");
    EXPECT_EQ(s.page.Text(), R"(<i class="k">t</i>)");
    EXPECT_EQ(s.sheet->GetTagName().CompareNoCase("I"), 0);
}

TEST(SourceView, RenamingToAnUnknownTagRaises) {
    SourceSheetOf s("<b>t</b>", "b");
    // The name is refused before anything is written, so the page is not left with half a change.
    EXPECT_THROW(s.sheet->SetTagName("nosuchtag"), COleException);
    EXPECT_EQ(s.page.Text(), "<b>t</b>");
}

TEST(DesignView, FlagAttributeSetReadAndRemoved) {
    DesignSheetOf s(R"(<table><tr><td id="c">x</td></tr></table>)", "td");
    // A null value means a flag. It is written without an equals sign, and removing it restores
    // the text exactly, including the blank.
    s.sheet->AddAttribute("NOWRAP", nullptr);
    EXPECT_TRUE(s.sheet->AttributeIsUsed("NOWRAP"));
    EXPECT_EQ(s.page.Text(), R"(<table><tr><td id="c" nowrap>x</td></tr></table>)");
    s.sheet->RemoveAttribute("NOWRAP");
    EXPECT_FALSE(s.sheet->AttributeIsUsed("NOWRAP"));
    EXPECT_EQ(s.page.Text(), R"(<table><tr><td id="c">x</td></tr></table>)");
}

TEST(DesignView, ReadsDecodedAndWritesEscapedInsideTheAttribute) {
    DesignSheetOf s(R"(<a href="a&amp;b" title="x">t</a>)", "a");
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CString value;
    EXPECT_EQ(s.sheet->GetAttributeValue("HREF", value), S_OK);
    // The document hands out the decoded value, so a&amp;b is read as a&b.
    EXPECT_STREQ(value, "a&b");
    s.sheet->AddAttribute("title", R"x(say "hi")x");
    EXPECT_EQ(s.sheet->GetAttributeValue("title", value), S_OK);
    EXPECT_STREQ(value, R"x(say "hi")x");
    // The value cannot end its attribute early.
    std::string text = s.page.Text();
    // Written as it is, the quote before hi would close the attribute after say. The test rules
    // out that form without fixing how the quotes are escaped, and the read above shows that the
    // value survives.
    EXPECT_EQ(text.find(R"x(title="say "hi"")x"), std::string::npos) << text;
    EXPECT_NE(text.find("href=\"a&amp;b\""), std::string::npos) << text;
}

TEST(DesignView, AboutBlankIsTakenOffPageRelativeLinksOnly) {
    // The prefix is removed when something follows it, which turns about:blank#top into #top. A
    // link that is about:blank and nothing more is a real target and stays.
    DesignSheetOf s(R"(<a href="about:blank#top">t</a><a href="about:blank">u</a>)", "a");
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    CString value;
    EXPECT_EQ(s.sheet->GetAttributeValue("HREF", value), S_OK);
    EXPECT_STREQ(value, "#top");
    // The helper takes the first matching element, so the second link needs its own sheet.
    // Elements are counted from 0, which makes it number 1.
    DesignView design(s.page);
    CHTMLTagPropertySheet second(design.Element("a", 1), design.Document(), "/site/page.html", 7, nullptr,
                                 nullptr, nullptr, nullptr, FALSE, nullptr);
    EXPECT_EQ(second.GetAttributeValue("HREF", value), S_OK);
    EXPECT_STREQ(value, "about:blank");
}

TEST(DesignView, EventHandlerIsAnObject) {
    DesignSheetOf s(R"x(<a onclick="go()">t</a>)x", "a");
    CString value = "untouched";
    // S_FALSE is a success code, so a caller that tests only with FAILED would take the untouched
    // string for the handler's text. The handler is an object and has to be fetched with
    // GetAttributeDispatch.
    EXPECT_EQ(s.sheet->GetAttributeValue("onclick", value), S_FALSE);
    EXPECT_STREQ(value, "untouched");
    CComPtr<IDispatch> handler;
    EXPECT_EQ(s.sheet->GetAttributeDispatch("onclick", &handler), S_OK);
    EXPECT_NE(handler.Get(), nullptr);
    EXPECT_TRUE(s.sheet->AttributeIsUsed("onclick"));
}

TEST(DesignView, NameIsTheScriptNameAndFailsWhenEmpty) {
    DesignSheetOf s(R"(<input id="only">)", "input");
    CString value;
    // The input has no name attribute, and its id is given instead.
    EXPECT_EQ(s.sheet->GetAttributeValue("name", value), S_OK);
    EXPECT_STREQ(value, "only");
    DesignSheetOf none("<p>x</p>", "p");
    // Neither a name nor an id is there. The string still held only from the first read and is
    // emptied by the failure, unlike in the source view, where a failed read leaves it alone.
    EXPECT_EQ(none.sheet->GetAttributeValue("NAME", value), E_FAIL);
    EXPECT_TRUE(value.IsEmpty());
}

TEST(DesignView, ClassGoesThroughClassName) {
    DesignSheetOf s(R"(<p class="a">x</p>)", "p");
    CString value;
    // CLASS and class both reach the same property, for reading and for writing.
    EXPECT_EQ(s.sheet->GetAttributeValue("CLASS", value), S_OK);
    EXPECT_STREQ(value, "a");
    s.sheet->AddAttribute("class", "b c");
    EXPECT_EQ(s.page.Text(), R"(<p class="b c">x</p>)");
}

TEST(DesignView, TagNameCannotBeChanged) {
    DesignSheetOf s("<b>x</b>", "b");
    EXPECT_FALSE(s.sheet->CanSetTagName());
    // The attempt raises an exception, so callers should ask CanSetTagName first. In the source
    // view the same change is allowed.
    EXPECT_THROW(s.sheet->SetTagName("I"), COleException);
    EXPECT_EQ(s.page.Text(), "<b>x</b>");
}

TEST(DesignView, InnerTextComesFromTheElementAndInnerHTMLIsWritten) {
    DesignSheetOf s("<p>a <b>b</b></p>", "p");
    // Reading and writing are not symmetrical here. Reading gives the text without its markup, a
    // b, while the string written is taken as HTML, so <i>c</i> becomes an element and not visible
    // text.
    EXPECT_STREQ(s.sheet->GetInnerText(), "a b");
    s.sheet->SetInnerText("<i>c</i>");
    EXPECT_EQ(s.page.Text(), "<p><i>c</i></p>");
}

TEST(DesignView, SelectedListItemsAllGetTheAttribute) {
    // The sheet is made for the first item only. That the attribute reaches the other items comes
    // from the selection.
    DesignSheetOf s("<ul><li>one</li><li>two</li><li>three</li><li>four</li></ul>", "li");
    // Select the text of the first three items.
    CComPtr<IHTMLElement> body;
    s.design.Document()->get_body(&body);
    // Text ranges are created through IHTMLBodyElement, which has to be queried from the plain
    // element that get_body returns.
    CComQIPtr<IHTMLBodyElement> bodyElement(body);
    CComPtr<IHTMLTxtRange> range;
    CComPtr<IHTMLTxtRange> end;
    ASSERT_EQ(bodyElement->createTextRange(&range), S_OK);
    ASSERT_EQ(bodyElement->createTextRange(&end), S_OK);
    // The first range covers item one and the second covers item three. EndToEnd moves the end of
    // the first range to the end of the second, so the range then runs from one to three.
    range->moveToElementText(s.design.Element("li", 0));
    end->moveToElementText(s.design.Element("li", 2));
    range->setEndPoint(CComBSTR("EndToEnd"), end);
    // The selection has to be made before AddAttribute is called, since a range by itself selects
    // nothing. The fourth item lies outside it and stays without the attribute.
    range->select();
    s.sheet->AddAttribute("TYPE", "square");
    EXPECT_EQ(
        s.page.Text(),
        R"(<ul><li type="square">one</li><li type="square">two</li><li type="square">three</li><li>four</li></ul>)");
}

} // namespace
