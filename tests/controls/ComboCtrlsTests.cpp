// Combo controls whose rules no table page shows: marquee behaviour, list
// styles, area shapes, header levels and list kinds, and the base rules for a
// value the list does not have.

#include "controls/TagNameComboCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "res/resource.h"
#include "tests/controls/ControlTestPage.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace controltest;
using sheettest::OK;
using sheettest::SetText;

// A row names a bound combo, the markup to load, the text the combo should then show, an optional
// choice and the markup expected after OK. The factory supplies the page and the combo's address,
// and the run reads the text before it makes the choice, so loading and writing are checked
// separately. A last test needs no sheet: it asks the alignment combo directly which values and
// which attribute each of its kinds stands for.
struct ComboCase {
    const char* what;
    std::function<CHTMLTagPropertyPage*(CComboBox**)> make;
    const char* page;
    const char* tag;
    const char* shown;  // the combo's text after loading
    const char* chosen; // nullptr: left as loaded
    const char* expectedPage;
};

// Gives GoogleTest the row's sentence to print; a struct without such a function is shown as
// bytes.
void PrintTo(const ComboCase& c, std::ostream* os) {
    *os << c.what;
}

// The window style is a parameter here because it changes the outcome: a CBS_DROPDOWNLIST combo
// can show only its entries, while CBS_DROPDOWN has an edit part that can hold other text.
template <class T, class... Args>
std::function<CHTMLTagPropertyPage*(CComboBox**)> Make(DWORD style, Args... args) {
    // Copies of the arguments live in the closure, so a row can be turned into a new page whenever
    // its test runs.
    return [=](CComboBox** combo) {
        auto* page = new OneControlPage<T>("COMBOBOX", style, args...);
        *combo = &page->control;
        return page;
    };
}

// Defaults are not treated alike. Choosing the marquee's default writes SCROLL over slide, while
// choosing RECTANGLE takes SHAPE out. Letter case matters for TYPE a against A, but not for DISC
// or alternate. A replaced value keeps the quoting it had, so behavior=slide becomes
// behavior=SCROLL, while a new attribute is quoted, as in behavior="SLIDE". Combos that rename the
// element change both of its tags: h3 with level 5 chosen ends as h5 at either end.
const ComboCase kCases[] = {
    // BEHAVIOR of a MARQUEE.
    {"a marquee without BEHAVIOR shows the scrolling description",
     Make<CMarqueeBehaviorComboCtrl>(kListStyle), "<marquee>x</marquee>", "marquee",
     "scroll off the end and start over", nullptr, "<marquee>x</marquee>"},
    {"choosing the default description writes SCROLL", Make<CMarqueeBehaviorComboCtrl>(kListStyle),
     "<marquee behavior=slide>x</marquee>", "marquee", "stop scrolling", "scroll off the end and start over",
     "<marquee behavior=SCROLL>x</marquee>"},
    {"behaviour matches its value ignoring case", Make<CMarqueeBehaviorComboCtrl>(kListStyle),
     "<marquee behavior=alternate>x</marquee>", "marquee", "scroll in the opposite direction", nullptr,
     "<marquee behavior=alternate>x</marquee>"},
    {"a described behaviour is written as its value", Make<CMarqueeBehaviorComboCtrl>(kListStyle),
     "<marquee>x</marquee>", "marquee", "scroll off the end and start over", "stop scrolling",
     R"(<marquee behavior="SLIDE">x</marquee>)"},
    // TYPE of a list, by description.
    {"TYPE a is lowercase letters", Make<CListStyleComboCtrl>(kListStyle, FALSE), "<ol type=a><li>x</ol>",
     "ol", "Lowercase Letters", nullptr, "<ol type=a><li>x</ol>"},
    {"TYPE A is capital letters", Make<CListStyleComboCtrl>(kListStyle, FALSE), "<ol type=A><li>x</ol>", "ol",
     "Capital Letters", nullptr, "<ol type=A><li>x</ol>"},
    {"switching letter case is a change of style", Make<CListStyleComboCtrl>(kListStyle, FALSE),
     "<ol type=A><li>x</ol>", "ol", "Capital Letters", "Lowercase Letters", "<ol type=a><li>x</ol>"},
    {"a bullet style is written by its name", Make<CListStyleComboCtrl>(kListStyle, FALSE), "<ul><li>x</ul>",
     "ul", "(default)", "square", R"(<ul type="square"><li>x</ul>)"},
    {"a bullet name in capitals is that bullet", Make<CListStyleComboCtrl>(kListStyle, FALSE),
     "<ul type=DISC><li>x</ul>", "ul", "disc", nullptr, "<ul type=DISC><li>x</ul>"},
    {"a numbered list's default entry is Numbers", Make<CListStyleComboCtrl>(kListStyle, TRUE),
     "<ol type=I><li>x</ol>", "ol", "Capital Roman Numerals", "Numbers", "<ol><li>x</ol>"},
    // SHAPE of an AREA.
    {"SHAPE circ shows CIRCLE and stays as written", Make<CAreaShapeComboCtrl>(kListStyle),
     "<map><area shape=circ coords=1,2,3></map>", "area", "CIRCLE", nullptr,
     "<map><area shape=circ coords=1,2,3></map>"},
    {"choosing another shape writes the long form", Make<CAreaShapeComboCtrl>(kListStyle),
     "<map><area shape=circ></map>", "area", "CIRCLE", "POLYGON", "<map><area shape=POLYGON></map>"},
    {"a SHAPE of no known form stays in the tag", Make<CAreaShapeComboCtrl>(kListStyle),
     "<map><area shape=oval></map>", "area", "RECTANGLE", nullptr, "<map><area shape=oval></map>"},
    {"RECTANGLE is the default and removes SHAPE", Make<CAreaShapeComboCtrl>(kListStyle),
     "<map><area shape=poly></map>", "area", "POLYGON", "RECTANGLE", "<map><area></map>"},
    // Header levels and list kinds rename the element.
    {"an H3 shows level 3", Make<CHeaderLevelComboCtrl>(kListStyle), "<h3>x</h3>", "h3", "3", nullptr,
     "<h3>x</h3>"},
    {"choosing level 5 renames the header", Make<CHeaderLevelComboCtrl>(kListStyle), "<h3>x</h3>", "h3", "3",
     "5", "<h5>x</h5>"},
    {"an OL shows Ordered List", Make<CListTypeComboCtrl>(kListStyle), "<ol><li>x</ol>", "ol", "Ordered List",
     nullptr, "<ol><li>x</ol>"},
    {"choosing Menu renames the list", Make<CListTypeComboCtrl>(kListStyle), "<ol><li>x</ol>", "ol",
     "Ordered List", "Menu", "<menu><li>x</menu>"},
    // The base rules for a value missing from the list.
    {"an unknown ALIGN in a drop-down list shows the blank entry and stays",
     Make<CAlignComboCtrl>(kListStyle, 0), "<p align=justify>x</p>", "p", " ", nullptr,
     "<p align=justify>x</p>"},
    {"an unknown value in a drop-down combo stays in its edit part", Make<CTargetComboCtrl>(kComboStyle),
     "<a href=x target=myframe>x</a>", "a", "myframe", nullptr, "<a href=x target=myframe>x</a>"},
    {"choosing the blank entry removes ALIGN", Make<CAlignComboCtrl>(kListStyle, 0), "<p align=LEFT>x</p>",
     "p", "LEFT", " ", "<p>x</p>"},
};

class ComboTest : public ::testing::TestWithParam<ComboCase> {};

// A shown text that differs from the markup is fine as long as nothing is chosen. With shape=oval
// the combo reads RECTANGLE, yet OK must leave oval in the tag.
TEST_P(ComboTest, ShowsAndWritesTheValue) {
    const ComboCase& c = GetParam();
    CComboBox* combo = nullptr;
    auto* page = c.make(&combo);
    CString shown;
    // The text is copied into a local while the combo's window exists, and before the choice below
    // can replace it.
    std::vector<sheettest::Step> steps{std::function<void()>([&] { combo->GetWindowText(shown); })};
    // The choice is made by the entry's visible text, such as "Menu", not by the value that ends
    // up in the markup.
    if (c.chosen)
        steps.push_back(Choose(kControlId, c.chosen));
    steps.push_back(OK());
    Outcome outcome = RunPage(c.page, c.tag, page, std::move(steps));

    // Checked even when the row goes on to choose something, so a wrong reading cannot hide behind
    // a correct write.
    EXPECT_STREQ(shown, c.shown);
    EXPECT_EQ(outcome.text, c.expectedPage);
    // A page left as loaded writes nothing at all.
    if (!c.chosen) {
        // This catches a save that rewrites the same markup, which the text comparison above would
        // let through.
        EXPECT_FALSE(outcome.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboTest, ::testing::ValuesIn(kCases));

// The values each ALIGN kind offers after its blank entry.
TEST(AlignKinds, ListTheirValuesInOrder) {
    // count leaves out the blank entry. hasCenter tells apart kinds that a count cannot: 0 offers
    // CENTER among its 3 values, while 1 has 4 values without it.
    struct KindCase {
        int kind;
        size_t count;
        bool hasCenter;
    };
    const KindCase kinds[] = {{0, 3, true},  {1, 4, false}, {2, 6, true},  {3, 10, true},
                              {4, 10, true}, {5, 4, false}, {6, 9, false}, {7, 6, true}};
    // The kinds are walked in one test, so each failure message carries the kind number to show
    // which row it came from.
    for (const KindCase& k : kinds) {
        // A static call, so no combo window and no loaded page are needed.
        std::vector<UINT> values = CAlignComboCtrl::ValuesOfKind(k.kind);
        EXPECT_EQ(values.size(), k.count) << "kind " << k.kind;
        // The values are string resource IDs, so CENTER is looked up by its ID and not by its
        // text.
        bool hasCenter =
            std::find(values.begin(), values.end(), static_cast<UINT>(IDS_VAL_CENTER)) != values.end();
        EXPECT_EQ(hasCenter, k.hasCenter) << "kind " << k.kind;
    }
    // The kind given to the constructor also settles which attribute the combo is bound to: 1
    // gives VALIGN and 4 gives ALIGN, before any window is created.
    CAlignComboCtrl vertical(1);
    CAlignComboCtrl horizontal(4);
    EXPECT_EQ(vertical.GetAttributeNameID(), static_cast<UINT>(IDS_ATTR_VALIGN));
    EXPECT_EQ(horizontal.GetAttributeNameID(), static_cast<UINT>(IDS_ATTR_ALIGN));
}

} // namespace
