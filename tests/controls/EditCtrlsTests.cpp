// Edit controls: the number check and its message, NAME refused when it is the
// attribute's own name, inner text flattened to one line, and URL fields with
// their check and their browse button.

#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "host/widgets/URLPickerDlg.h"
#include "platform/mfc/Button.h"
#include "res/resource.h"
#include "tests/controls/ControlTestPage.h"

#include <gtest/gtest.h>

namespace {

using namespace controltest;
using sheettest::OK;
using sheettest::SetText;

// Most tests type a text into one bound edit field, press OK and then Cancel, and judge the run by
// its message boxes, the sheet's result and the markup. A refusal shows one message and leaves the
// sheet open, so Cancel ends it; an accepted text ends with IDOK. The browse tests click the
// field's button with a prepared picker answer instead. The rest call static functions of the
// controls directly, without a sheet.
struct TypedCase {
    const char* what;
    const char* page;
    const char* typed;
    const char* message; // nullptr: accepted
    const char* expectedPage;
};

// GoogleTest calls this to name the row when a test fails.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.what;
}

// The remaining arguments go to the control's constructor, so one helper serves number, name and
// URL fields alike.
template <class T, class... Args> Outcome TypeAndOK(const TypedCase& c, const char* tag, Args... args) {
    auto* page = new OneControlPage<T>("EDIT", kEditStyle, args...);
    // After a refusal the user gives up.
    return RunPage(c.page, tag, page,
                   {SetText(kControlId, c.typed), OK(), sheettest::Press(mfc::ControlRef::Kind::Cancel)});
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, which
// here also skips the markup check.
void ExpectOutcome(const TypedCase& c, const Outcome& outcome) {
    if (c.message) {
        // The count is asserted first because the next line indexes the list. A second message
        // would mean that Cancel, too, had set off the check.
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages[0], c.message);
        EXPECT_EQ(outcome.result, IDCANCEL);
    } else {
        EXPECT_TRUE(outcome.messages.empty());
        EXPECT_EQ(outcome.result, IDOK);
    }
    // Compared in both cases: a refused text must leave the markup exactly as it was loaded.
    EXPECT_EQ(outcome.text, c.expectedPage);
}

// Several refused texts begin with digits that a lenient conversion would accept: "5-" would pass
// as 5 and "1.5" as 1. 99999999999 does not fit in a 32-bit integer, and the text with a quote and
// angle brackets would end the attribute if it were written. An empty field is not an error: like
// the default 0, it takes cellpadding="3" out.
const TypedCase kNumberCases[] = {
    {"a negative number is refused", "<table><tr><td>x</td></tr></table>", "-5",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"a number beyond the attribute's range is refused", "<table><tr><td>x</td></tr></table>", "99999999999",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"a number in range is written", "<table><tr><td>x</td></tr></table>", "12", nullptr,
     R"(<table cellpadding="12"><tr><td>x</td></tr></table>)"},
    {"a trailing minus is refused", "<table><tr><td>x</td></tr></table>", "5-",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"a decimal point is refused", "<table><tr><td>x</td></tr></table>", "1.5",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"a lone minus sign is refused", "<table><tr><td>x</td></tr></table>", "-",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"markup characters are refused, not written", "<table><tr><td>x</td></tr></table>", "4\"><b>",
     "Please enter a numeric value", "<table><tr><td>x</td></tr></table>"},
    {"entering the default removes the attribute", R"(<table cellpadding="3"><tr><td>x</td></tr></table>)",
     "0", nullptr, "<table><tr><td>x</td></tr></table>"},
    {"an empty field is valid and removes the attribute",
     R"(<table cellpadding="3"><tr><td>x</td></tr></table>)", "", nullptr,
     "<table><tr><td>x</td></tr></table>"},
};

class NumberEditTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NumberEditTest, AcceptsWholeNumbersOnly) {
    ExpectOutcome(GetParam(), TypeAndOK<CNumberEditCtrl>(GetParam(), "table", IDS_ATTR_CELLPADDING, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberEditTest, ::testing::ValuesIn(kNumberCases));

// Opening the sheet and pressing OK must not tidy the value. Its blanks do not count as invalid
// text, and they are not trimmed away in the markup either.
TEST(NumberEdit, BlanksAroundAnUntouchedNumberStay) {
    auto* page = new OneControlPage<CNumberEditCtrl>("EDIT", kEditStyle, IDS_ATTR_CELLPADDING, 1, 0);
    Outcome outcome =
        RunPage(R"(<table cellpadding=" 3 "><tr><td>x</td></tr></table>)", "table", page, {OK()});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.text, R"(<table cellpadding=" 3 "><tr><td>x</td></tr></table>)");
}

// Letter case is ignored in one rule and kept in the other: "Name" is refused as the word name,
// but going from top to Top is a real change and is written. A value holding a double quote is
// written between single quotes, so a"b becomes name='a"b'.
const TypedCase kNameCases[] = {
    {"NAME may not be the word name", "<a>x</a>", "Name",
     "The value of the 'name' attribute of the HTML element can not use attribute names", "<a>x</a>"},
    {"any other name is written as typed", "<a>x</a>", "Top", nullptr, R"(<a name="Top">x</a>)"},
    {"a change of letter case is a change of name", R"(<a name="top">x</a>)", "Top", nullptr,
     R"(<a name="Top">x</a>)"},
    {"quotes in a name cannot end the attribute", "<a>x</a>", R"(a"b)", nullptr, R"(<a name='a"b'>x</a>)"},
};

class NameEditTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NameEditTest, RefusesTheAttributeName) {
    const TypedCase& c = GetParam();
    // Kept in a local that can be changed, so that the message can be cut at its first line break
    // before the comparison. A message without a break stays whole, because substr with npos takes
    // everything.
    Outcome outcome = TypeAndOK<CNameEditCtrl>(c, "a");
    // The message's first line is what the user reads first.
    if (c.message && !outcome.messages.empty())
        outcome.messages[0] = outcome.messages[0].substr(0, outcome.messages[0].find('\n'));
    ExpectOutcome(c, outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameEditTest, ::testing::ValuesIn(kNameCases));

// Refused are an escape whose digits are not hexadecimal (%zz) and a port above 65535 (99999).
// Blanks in a path are neither refused nor turned into escapes.
const TypedCase kURLCases[] = {
    {"a relative reference", "<table><tr><td>x</td></tr></table>", "images/bg.gif", nullptr,
     R"(<table background="images/bg.gif"><tr><td>x</td></tr></table>)"},
    {"a path with blanks is written as typed", "<table><tr><td>x</td></tr></table>", "my images/bg 1.gif",
     nullptr, R"(<table background="my images/bg 1.gif"><tr><td>x</td></tr></table>)"},
    {"a bad percent escape is refused", "<table><tr><td>x</td></tr></table>", "bg%zz.gif",
     "The URL is not in valid format", "<table><tr><td>x</td></tr></table>"},
    {"an invalid port is refused", "<table><tr><td>x</td></tr></table>", "http://example.com:99999/a.gif",
     "The URL is not in valid format", "<table><tr><td>x</td></tr></table>"},
};

class URLEditTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(URLEditTest, AcceptsWhatABrowserResolves) {
    ExpectOutcome(GetParam(), TypeAndOK<CURLEditCtrl>(GetParam(), "table", IDS_ATTR_BACKGROUND, 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, URLEditTest, ::testing::ValuesIn(kURLCases));

TEST(URLEditBrowse, PutsThePickedURLAndTellsThePage) {
    // A page that also notes the notification sent after browsing. It is local to the test because
    // no other test needs it.
    struct BrowsePage : OneControlPage<CURLEditCtrl> {
        BrowsePage() : OneControlPage<CURLEditCtrl>("EDIT", kEditStyle, IDS_ATTR_BACKGROUND, 2) {}
        UINT browsed = 0;
        // Only records the ID and then passes every message on to the base class, so the page goes
        // on working as usual.
        BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
            if (message == WM_URL_BROWSED)
                browsed = static_cast<UINT>(wParam);
            return OneControlPage<CURLEditCtrl>::OnWndMsg(message, wParam, lParam, pResult);
        }
    };
    auto* page = new BrowsePage();
    mfc::HeadlessDisplay* display = nullptr;
    CString directory;
    // The sheet is put together by hand instead of through RunPage, because the display's record
    // of choosers is needed after the run.
    sheettest::Page doc("<table><tr><td>x</td></tr></table>");
    sheettest::Recorder recorder;
    auto sheet = sheettest::SourceSheet(doc.Item("table"), recorder);
    sheet->AddPage(page);
    CHTMLTagPropertySheet* raw = sheet.get();
    int browseId = 0;
    // The order matters: the page is activated so that its button exists, the picker's answer is
    // prepared before the click that opens the picker, and the directory is read after the pick
    // has changed it.
    std::vector<sheettest::Step> steps{
        std::function<void()>([&] {
            raw->SetActivePage(page);
            browseId = page->control.GetBrowseButton()->GetDlgCtrlID();
        }),
        Pick("/site/images/bg.gif"), std::function<void()>([&] { page->control.GetBrowseButton()->Click(); }),
        std::function<void()>([&] { directory = page->control.GetCurrentPageDirectory(); }), OK()};
    sheettest::SheetRun run(*sheet, steps);
    display = &run.display;
    // Asserted because the next line takes the first chooser.
    ASSERT_EQ(display->Choosers().size(), 1u);
    const mfc::ChooserRequest& request = display->Choosers()[0].request;
    EXPECT_EQ(request.kind, "url");
    EXPECT_EQ(request.parameters.at("directory"), "/site");
    // The field was made with mode 2, for which TypeMaskForMode gives 0x10, here passed on as
    // text.
    EXPECT_EQ(request.parameters.at("mask"), "0x10");
    // The message carries the attribute's string ID in wParam, which tells the page which field
    // was filled.
    EXPECT_EQ(page->browsed, static_cast<UINT>(IDS_ATTR_BACKGROUND));
    // Picking /site/images/bg.gif moves the field's directory from /site to the folder of the
    // picked file.
    EXPECT_STREQ(directory, "/site/images");
    EXPECT_EQ(browseId, 32767);
    // The picker returned a path from the root, but the markup gets it relative to the page's
    // directory: /site/images/bg.gif seen from /site is images/bg.gif.
    EXPECT_EQ(doc.Text(), R"(<table background="images/bg.gif"><tr><td>x</td></tr></table>)");
}

// The field keeps a.gif, and the OK that follows finds nothing to save.
TEST(URLEditBrowse, ACancelledPickerChangesNothing) {
    auto* page = new OneControlPage<CURLEditCtrl>("EDIT", kEditStyle, IDS_ATTR_BACKGROUND, 2);
    // Built by hand because the Pick helper sets only a text and cannot express a cancelled
    // picker.
    mfc::Action cancel;
    cancel.kind = mfc::Action::Kind::Pick;
    cancel.cancel = true;
    Outcome outcome =
        RunPage(R"(<table background="a.gif"><tr><td>x</td></tr></table>)", "table", page,
                {cancel, std::function<void()>([page] { page->control.GetBrowseButton()->Click(); }), OK()});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.text, R"(<table background="a.gif"><tr><td>x</td></tr></table>)");
}

TEST(URLPickerModes, SelectTheTypeMask) {
    // Modes 1 to 8 have masks of their own; the last two rows, 0 and 9, lie just outside that
    // range and both get 0x7F. A mask can have several bits: 0x600 for mode 8 contains the 0x200
    // of mode 7.
    const std::pair<int, DWORD> modes[] = {{1, 0x7},   {2, 0x10},  {3, 0x20},  {4, 0x40}, {5, 0x80},
                                           {6, 0x100}, {7, 0x200}, {8, 0x600}, {0, 0x7F}, {9, 0x7F}};
    for (const auto& [mode, mask] : modes)
        EXPECT_EQ(CURLEditCtrl::TypeMaskForMode(mode), mask) << "mode " << mode;
}

TEST(InnerText, IsFlattenedToOneLine) {
    // A line break and the blanks around it shrink to one space, and blanks at either end go. A
    // text without a break keeps its inner space, an empty text stays empty, and bytes above 0x7F
    // pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"  a  \n  b  ", "a b"},
        {"a\r\nb", "a b"},
        {"one\n\n\ttwo", "one two"},
        {"no break", "no break"},
        {"\xC3\xA9t\xC3\xA9 \n caf\xC3\xA9", "\xC3\xA9t\xC3\xA9 caf\xC3\xA9"},
        {"", ""},
    };
    for (const auto& [text, flat] : cases)
        EXPECT_STREQ(CInnerTextEditCtrl::FlattenText(text), flat) << text;
}

} // namespace

namespace {

// The coordinates of an image-map area against its shape: digits and blanks
// between commas, four for a rectangle, three for a circle, an even count for
// a polygon; a shape the check does not know accepts anything.
TEST(CoordsEdit, CoordinatesMustFitTheShape) {
    struct Case {
        const char* shape;
        const char* coordinates;
        UINT message;
    };
    // The check returns the string ID of a message, so the largest UINT is used to mean that there
    // is none.
    constexpr UINT kFits = static_cast<UINT>(-1);
    // Wrong characters are reported ahead of a wrong count: "1;2;3;4" is a single piece where a
    // rectangle needs four, yet the answer is IDS_COORDS_NOT_DIGITS. A comma at either end counts
    // as a wrong character too. An empty text has no coordinates, which is an even count and so
    // fits a polygon, but not a rectangle.
    const Case cases[] = {
        {"RECTANGLE", "10,20,30,40", kFits},
        {"RECTANGLE", "10,20,30", IDS_COORDS_RECTANGLE},
        {"RECTANGLE", ",10,20,30,40", IDS_COORDS_NOT_DIGITS},
        {"RECTANGLE", "10,20,30,40,", IDS_COORDS_NOT_DIGITS},
        {"RECTANGLE", "1;2;3;4", IDS_COORDS_NOT_DIGITS},
        {"RECTANGLE", "1,,3,4", kFits}, // two commas in a row make a piece of its own
        {"RECTANGLE", "", IDS_COORDS_RECTANGLE},
        {"CIRCLE", "50, 50, 25", kFits},
        {"CIRCLE", "50,50", IDS_COORDS_CIRCLE},
        {"CIRCLE", "5a,50,25", IDS_COORDS_NOT_DIGITS},
        {"POLYGON", "", kFits},
        {"POLYGON", "1,2,3", IDS_COORDS_POLYGON},
        {"POLYGON", "1,2,3,4,5,6", kFits},
        {"circle", "1", kFits}, // compared exactly: not a shape the check knows
        {"DEFAULT", "anything", kFits},
    };
    // No sheet runs in this test, so it selects the resource module itself and keeps it selected
    // until the loop is done.
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    for (const Case& c : cases)
        EXPECT_EQ(CCoordsEditCtrl::CheckCoordinates(c.shape, c.coordinates), c.message)
            << c.shape << " " << c.coordinates;
}

} // namespace
