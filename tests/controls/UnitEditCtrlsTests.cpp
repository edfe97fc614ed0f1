// Sizes and font sizes with their unit lists: what a value in the tag shows,
// what the user's number and unit write, and where the unit list goes.

#include "controls/UnitEditCtrls.h"
#include "res/resource.h"
#include "tests/controls/ControlTestPage.h"

#include <gtest/gtest.h>

namespace {

using namespace controltest;
using sheettest::OK;
using sheettest::SetText;

// The first control a page makes at run time takes the highest free id.
constexpr int kFirstUnitListId = 32767;

struct UnitCase {
    const char* what;
    const char* page;              // the element is the FONT
    const char* shownNumber;       // the edit after loading
    const char* shownUnit;         // the unit list after loading
    const char* typedNumber;       // nullptr: left as loaded
    const char* chosenUnit;        // nullptr: left as loaded
    const char* expectedPage;      // after OK
    const char* message = nullptr; // the message OK shows, when it refuses
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.what;
}

template <class T>
std::vector<sheettest::Step> Steps(OneControlPage<T>* page, const UnitCase& c, CString& number,
                                   CString& unit) {
    std::vector<sheettest::Step> steps;
    steps.push_back(std::function<void()>([page, &number, &unit] {
        page->control.GetWindowText(number);
        page->control.GetUnitList()->GetWindowText(unit);
    }));
    if (c.typedNumber)
        steps.push_back(SetText(kControlId, c.typedNumber));
    if (c.chosenUnit)
        steps.push_back(Choose(kFirstUnitListId, c.chosenUnit));
    steps.push_back(OK());
    return steps;
}

// Runs one case on a page holding one unit edit: the number and unit shown
// after loading, the page written after the case's steps, and no message.
template <class T> void ExpectUnitCase(OneControlPage<T>* page, const UnitCase& c) {
    CString number;
    CString unit;
    Outcome outcome = RunPage(c.page, "font", page, Steps(page, c, number, unit));
    EXPECT_STREQ(number, c.shownNumber);
    EXPECT_STREQ(unit, c.shownUnit);
    EXPECT_EQ(outcome.text, c.expectedPage);
    if (!c.message) {
        EXPECT_TRUE(outcome.messages.empty());
        return;
    }
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0], c.message);
}

// SIZE of a FONT: on the 1-to-7 scale or relative to the base font.
const UnitCase kFontSizeCases[] = {
    {"an absent size shows 0 on the scale and writes nothing", R"(<font>x</font>)", "0",
     "On a scale of 1 to 7", nullptr, nullptr, R"(<font>x</font>)"},
    {"+2 loads as 2 larger than the base font", R"(<font size="+2">x</font>)", "2",
     "Larger than the base font", nullptr, nullptr, R"(<font size="+2">x</font>)"},
    {"-1 loads as 1 smaller than the base font", R"(<font size="-1">x</font>)", "1",
     "Smaller than the base font", nullptr, nullptr, R"(<font size="-1">x</font>)"},
    {"a number on the scale is written bare", R"(<font size="3">x</font>)", "3", "On a scale of 1 to 7", "5",
     nullptr, R"(<font size="5">x</font>)"},
    {"choosing larger prefixes a plus", R"(<font size="3">x</font>)", "3", "On a scale of 1 to 7", nullptr,
     "Larger than the base font", R"(<font size="+3">x</font>)"},
    {"choosing the scale drops the sign", R"(<font size="-2">x</font>)", "2", "Smaller than the base font",
     nullptr, "On a scale of 1 to 7", R"(<font size="2">x</font>)"},
    {"an empty number with a relative unit writes the default", R"(<font size="+2">x</font>)", "2",
     "Larger than the base font", "", nullptr, R"(<font size="+0">x</font>)"},
    {"0 on the scale is the default and removes SIZE", R"(<font size="4">x</font>)", "4",
     "On a scale of 1 to 7", "0", nullptr, R"(<font>x</font>)"},
    {"a sign typed before the number says which way it is relative", R"(<font size="+1">x</font>)", "1",
     "Larger than the base font", "-2", nullptr, R"(<font size="-2">x</font>)"},
    {"text is no size", R"(<font size="+1">x</font>)", "1", "Larger than the base font", "big", nullptr,
     R"(<font size="+1">x</font>)", "Please enter a numeric value"},
    {"a number beyond the scale is no size", R"(<font size="+1">x</font>)", "1", "Larger than the base font",
     "99999999999", nullptr, R"(<font size="+1">x</font>)", "Please enter a numeric value"},
    {"a sign alone is no size", R"(<font>x</font>)", "0", "On a scale of 1 to 7", "+", nullptr,
     R"(<font>x</font>)", "Please enter a numeric value"},
};

class FontSizeTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(FontSizeTest, LoadsAndWritesTheUnitAsASign) {
    const UnitCase& c = GetParam();
    auto* page = new OneControlPage<CFontSizeEditCtrl>("EDIT", kEditStyle, IDS_ATTR_SIZE);
    ExpectUnitCase(page, c);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontSizeTest, ::testing::ValuesIn(kFontSizeCases));

// WIDTH of a horizontal rule: an absent WIDTH is 100 % of the window.
const UnitCase kRuleWidthCases[] = {
    {"no WIDTH shows 100 percent", R"(<font>x</font>)", "100", "% of window", nullptr, nullptr,
     R"(<font>x</font>)"},
    {"WIDTH 100% is written as no WIDTH", R"(<font width="50%">x</font>)", "50", "% of window", "100",
     nullptr, R"(<font>x</font>)"},
    {"100 pixels is a width of its own", R"(<font>x</font>)", "100", "% of window", nullptr, "pixels",
     R"(<font width="100">x</font>)"},
    {"a width in pixels stays in pixels", R"(<font width="300">x</font>)", "300", "pixels", "80", nullptr,
     R"(<font width="80">x</font>)"},
};

class RuleWidthTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(RuleWidthTest, FullWidthIsTheAbsentAttribute) {
    const UnitCase& c = GetParam();
    auto* page = new OneControlPage<CRuleWidthEditCtrl>("EDIT", kEditStyle);
    CString number;
    CString unit;
    Outcome outcome = RunPage(c.page, "font", page, Steps(page, c, number, unit));
    EXPECT_STREQ(number, c.shownNumber);
    EXPECT_STREQ(unit, c.shownUnit);
    EXPECT_EQ(outcome.text, c.expectedPage);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleWidthTest, ::testing::ValuesIn(kRuleWidthCases));

// WIDTH of a table cell: a whole number of pixels or percent of the table.
constexpr const char kNumberMessage[] = "Please enter a numeric value";
const UnitCase kSizeCases[] = {
    {"50% loads as 50 percent", R"(<font width="50%">x</font>)", "50", "% of table", nullptr, nullptr,
     R"(<font width="50%">x</font>)"},
    {"saving with pixels writes the bare number", R"(<font width="50%">x</font>)", "50", "% of table",
     nullptr, "pixels", R"(<font width="50">x</font>)"},
    {"an emptied field removes the attribute", R"(<font width="50%">x</font>)", "50", "% of table", "",
     nullptr, R"(<font>x</font>)"},
    {"a typed percent sign writes percent", R"(<font>x</font>)", "0", "pixels", "80%", nullptr,
     R"(<font width="80%">x</font>)"},
    {"a typed percent sign in percent is written once", R"(<font>x</font>)", "0", "pixels", "80%",
     "% of table", R"(<font width="80%">x</font>)"},
    {"text is refused", R"(<font>x</font>)", "0", "pixels", "abc", "% of table", R"(<font>x</font>)",
     kNumberMessage},
    {"a negative size is refused", R"(<font>x</font>)", "0", "pixels", "-5", nullptr, R"(<font>x</font>)",
     kNumberMessage},
    {"a size beyond an int is refused", R"(<font>x</font>)", "0", "pixels", "99999999999", "% of table",
     R"(<font>x</font>)", kNumberMessage},
};

class SizeTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(SizeTest, NumberAndUnitMakeTheValue) {
    const UnitCase& c = GetParam();
    auto* page = new OneControlPage<CWidthEditCtrl>("EDIT", kEditStyle, FALSE, 0);
    ExpectUnitCase(page, c);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeTest, ::testing::ValuesIn(kSizeCases));

// The unit list is made when the edit is attached: right of the edit and its
// spin button, with a free id from the top of the range, next in tab order.
TEST(UnitList, FollowsTheEditInPlaceIdAndTabOrder) {
    auto* page = new OneControlPage<CFontSizeEditCtrl>("EDIT", kEditStyle, IDS_ATTR_SIZE);
    RECT edit{};
    RECT list{};
    RECT spin{};
    int listId = 0;
    HWND afterEdit = nullptr;
    HWND tabAfterEdit = nullptr;
    HWND listHandle = nullptr;
    int itemCount = 0;
    int spinWidth = 0;
    // The sheet owns and destroys the page when RunPage returns: read everything inside.
    RunPage("<font>x</font>", "font", page, {std::function<void()>([&] {
                CComboBox* units = page->control.GetUnitList();
                ASSERT_NE(units, nullptr);
                listHandle = units->GetSafeHwnd();
                listId = units->GetDlgCtrlID();
                itemCount = units->GetCount();
                page->control.GetWindowRect(&edit);
                units->GetWindowRect(&list);
                page->control.GetSpinCtrl()->GetWindowRect(&spin);
                afterEdit = ::GetWindow(page->control.GetSafeHwnd(), GW_HWNDNEXT);
                CWnd* next = page->GetNextDlgTabItem(&page->control);
                tabAfterEdit = next ? next->GetSafeHwnd() : nullptr;
                spinWidth = page->control.GetSpinEditWidth();
            })});
    EXPECT_EQ(listId, 32767);
    EXPECT_EQ(itemCount, 3);
    EXPECT_EQ(afterEdit, listHandle);
    EXPECT_EQ(tabAfterEdit, listHandle);
    EXPECT_EQ(list.left, edit.right + 5 + spinWidth + 5);
    EXPECT_GE(spin.left, edit.right);
    EXPECT_LT(spin.right, list.left);
    // Heights reconciled: the edit and the list's field share their top and bottom.
    EXPECT_EQ(list.top, edit.top);
    EXPECT_EQ(spin.top, edit.top);
}

TEST(UnitList, TwoListsTakeTheNextFreeIdsDownward) {
    struct TwoSizes : public CHTMLTagPropertyPage {
        TwoSizes() : CHTMLTagPropertyPage(0, 0), width(TRUE, 0), height(TRUE, 0) {
            m_template.style = WS_CHILD | WS_CAPTION;
            m_template.cx = 200;
            m_template.cy = 100;
            for (int id : {1000, 1001, 32767}) {
                mfc::DialogItemTemplate item;
                item.id = id;
                item.windowClass = "EDIT";
                item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
                item.x = 5;
                item.y = 5 + 20 * (id - 1000 > 1 ? 2 : id - 1000);
                item.cx = 30;
                item.cy = 12;
                m_template.items.push_back(item);
            }
            SetTemplate(&m_template);
        }
        GUID GetPageHelpGUID() override { return GUID_NULL; }
        void RegisterControls() override {
            AddControl(&width);
            AddControl(&height);
        }
        void DoDataExchange(CDataExchange* pDX) override {
            DDX_Control(pDX, 1000, width);
            DDX_Control(pDX, 1001, height);
        }
        CWidthEditCtrl width;
        CHeightEditCtrl height;
        mfc::DialogTemplate m_template;
    };
    sheettest::Page doc("<table><tr><td>x</td></tr></table>");
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("td"), recorder);
    auto* page = new TwoSizes();
    sheet->AddPage(page);
    int widthList = 0;
    int heightList = 0;
    CHTMLTagPropertySheet* raw = sheet.get();
    sheettest::SheetRun run(*sheet, {std::function<void()>([&] {
        raw->SetActivePage(page);
        widthList = page->width.GetUnitList()->GetDlgCtrlID();
        heightList = page->height.GetUnitList()->GetDlgCtrlID();
    })});
    // 32767 is taken by an item of the dialog.
    EXPECT_EQ(widthList, 32766);
    EXPECT_EQ(heightList, 32765);
}

} // namespace
