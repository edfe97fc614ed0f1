// The options grid's source-view forms: OPTION markup with the value and text
// escaped, read back from the page tree as typed; and how options that real
// pages write (implied end tags, groups, missing values) are read.

#include "host/design/CDesignElement.h"
#include "pages/OptionsGrid.h"
#include "platform/mfc/ResourceModule.h"
#include "res/forms.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The options tests parse a SELECT into a page tree and compare the options read from it with the
// expected strings; where the markup comes from OptionMarkup, writing and reading are checked
// against each other. The tests that make markup first put the resource module in scope. The last
// test runs a property sheet on an OBJECT and checks the page text and the number of redraws, once
// after OK and once after Cancel.
struct RoundTripCase {
    const char* text;
    const char* value;
    bool selected;
};

// Written without escaping, the quotes in rows two and three would end the VALUE attribute, and
// the third text would close the SELECT. The value "&lt;" is meant as four typed characters, so
// its ampersand must be escaped or it would read back as "<".
const RoundTripCase kRoundTripCases[] = {
    {"Red", "r", true},
    {"<b>&", "a\"b", false},
    {"</select><script>x()</script>", "\" onclick=\"x()", true},
    {"&amp; stays typed", "&lt;", false},
    {"Caf\xC3\xA9 'quoted'", "it's", false},
};

TEST(OptionsMarkup, ValueAndTextReadBackAsTyped) {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    for (const RoundTripCase& c : kRoundTripCases) {
        CString markup = COptionsGrid::OptionMarkup(c.text, c.value, c.selected);
        // The plain option behind the markup is a probe: it is found as the second of two only if
        // the first one ended where it should.
        sheettest::Page page("<select name=s>" + std::string(markup) + "<option>next</option></select>");
        std::vector<CSelectOption> options = COptionsGrid::OptionsOfItem(page.Item("select"));
        ASSERT_EQ(options.size(), 2u) << markup;
        EXPECT_STREQ(options[0].GetText(), c.text) << markup;
        EXPECT_STREQ(options[0].GetValue(), c.value) << markup;
        EXPECT_EQ(options[0].GetSelected(), c.selected ? 1 : 0) << markup;
        EXPECT_STREQ(options[1].GetText(), "next") << "nothing ended the SELECT early: " << markup;
    }
}

// The round trip would also pass with another spelling, so this test fixes the exact text:
// upper-case names, quoted values and nothing between two options.
TEST(OptionsMarkup, SelectedAndPlainForms) {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    EXPECT_STREQ(COptionsGrid::OptionMarkup("Red", "r", true) +
                     COptionsGrid::OptionMarkup("Blue", "b", false),
                 "<OPTION VALUE=\"r\" SELECTED>Red</OPTION><OPTION VALUE=\"b\">Blue</OPTION>");
}

TEST(OptionsOfTree, ReadAsABrowserDoes) {
    // The first OPTION has no end tag and ends where the next one starts; the third has none
    // either and ends with its group.
    sheettest::Page page("<select>\n<option value=1 selected>One\n<option>  Two &amp;\n more </option>"
                         "<optgroup label=g><option value=3>Three</optgroup>\n</select>");
    std::vector<CSelectOption> options = COptionsGrid::OptionsOfItem(page.Item("select"));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_STREQ(options[0].GetText(), "One");
    EXPECT_STREQ(options[0].GetValue(), "1");
    EXPECT_EQ(options[0].GetSelected(), 1);
    // Blanks at both ends are dropped, and the line break with the blank after it becomes one
    // blank.
    EXPECT_STREQ(options[1].GetText(), "Two & more");
    EXPECT_STREQ(options[1].GetValue(), "Two & more") << "no VALUE: the text is sent";
    EXPECT_EQ(options[1].GetSelected(), 0);
    EXPECT_STREQ(options[2].GetValue(), "3") << "options inside a group";
    // A null item gives an empty list.
    EXPECT_TRUE(COptionsGrid::OptionsOfItem(nullptr).empty());
}

// ---- The static text placeholder ---------------------------------------------

constexpr const char* kStaticTextPage =
    R"(<body><object classid="clsid:9999D662-0000-11D6-80CB-00065B012DCF" qxtext="Hi"></object></body>)";

// Both cases type the same text and differ only in the closing button, so the redraw is tied to
// the applied change and not to the typing.
TEST(StaticTextPage, AnAppliedChangeRedrawsThePlaceholder) {
    struct Case {
        const char* what;
        std::vector<sheettest::Step> steps;
        const char* expected;
        long redraws;
    };
    const Case cases[] = {
        {"edited",
         {sheettest::SetText(IDC_FORMS_QXTEXT, "Hello"), sheettest::OK()},
         R"(<body><object classid="clsid:9999D662-0000-11D6-80CB-00065B012DCF" qxtext="Hello"></object></body>)",
         1},
        {"cancelled",
         {sheettest::SetText(IDC_FORMS_QXTEXT, "Hello"), sheettest::Press(mfc::ControlRef::Kind::Cancel)},
         kStaticTextPage,
         0},
    };
    for (const Case& c : cases) {
        // Page and design view are built anew for each case, so no redraw is carried over from the
        // case before.
        sheettest::Page page(kStaticTextPage);
        sheettest::DesignView design(page);
        CComPtr<IHTMLElement> object = design.Element("object");
        CHTMLTagPropertySheet sheet(object, design.Document(), "/site/page.html", 7, nullptr, nullptr,
                                    nullptr, nullptr, FALSE, nullptr);
        sheettest::SheetRun run(sheet, c.steps);
        EXPECT_EQ(page.Text(), c.expected) << c.what;
        // The cast relies on the design view handing out CDesignElement objects. The pointer is
        // held from before the sheet opened, so the count belongs to the element that was edited.
        EXPECT_EQ(static_cast<CDesignElement*>(object.Get())->RedrawCount(), c.redraws) << c.what;
    }
}

} // namespace
