// The options grid's source-view forms: OPTION markup with the value and text
// escaped, read back from the page tree as typed; and how options that real
// pages write (implied end tags, groups, missing values) are read.

#include "pages/OptionsGrid.h"
#include "platform/mfc/ResourceModule.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct RoundTripCase {
    const char* text;
    const char* value;
    bool selected;
};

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
        sheettest::Page page("<select name=s>" + std::string(markup) + "<option>next</option></select>");
        std::vector<CSelectOption> options = COptionsGrid::OptionsOfItem(page.Item("select"));
        ASSERT_EQ(options.size(), 2u) << markup;
        EXPECT_STREQ(options[0].GetText(), c.text) << markup;
        EXPECT_STREQ(options[0].GetValue(), c.value) << markup;
        EXPECT_EQ(options[0].GetSelected(), c.selected ? 1 : 0) << markup;
        EXPECT_STREQ(options[1].GetText(), "next") << "nothing ended the SELECT early: " << markup;
    }
}

TEST(OptionsMarkup, SelectedAndPlainForms) {
    mfc::ResourceModuleScope scope(tagprops::ResourceModule());
    EXPECT_STREQ(COptionsGrid::OptionMarkup("Red", "r", true) +
                     COptionsGrid::OptionMarkup("Blue", "b", false),
                 "<OPTION VALUE=\"r\" SELECTED>Red</OPTION><OPTION VALUE=\"b\">Blue</OPTION>");
}

TEST(OptionsOfTree, ReadAsABrowserDoes) {
    sheettest::Page page("<select>\n<option value=1 selected>One\n<option>  Two &amp;\n more </option>"
                         "<optgroup label=g><option value=3>Three</optgroup>\n</select>");
    std::vector<CSelectOption> options = COptionsGrid::OptionsOfItem(page.Item("select"));
    ASSERT_EQ(options.size(), 3u);
    EXPECT_STREQ(options[0].GetText(), "One");
    EXPECT_STREQ(options[0].GetValue(), "1");
    EXPECT_EQ(options[0].GetSelected(), 1);
    EXPECT_STREQ(options[1].GetText(), "Two & more");
    EXPECT_STREQ(options[1].GetValue(), "Two & more") << "no VALUE: the text is sent";
    EXPECT_EQ(options[1].GetSelected(), 0);
    EXPECT_STREQ(options[2].GetValue(), "3") << "options inside a group";
    EXPECT_TRUE(COptionsGrid::OptionsOfItem(nullptr).empty());
}

} // namespace
