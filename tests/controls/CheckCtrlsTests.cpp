// Check boxes bound to attributes: inverted flags, two-valued attributes,
// FRAMEBORDER with its digits, values neither state stands for, and the
// header-cell box that renames the cell.

#include "controls/CheckCtrls.h"
#include "res/resource.h"
#include "tests/controls/ControlTestPage.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace controltest;
using sheettest::OK;

// Each row drives one run of a property sheet. Its factory builds a page around a bound check box,
// the row's markup is loaded, and steps inside the running sheet read the box, set it if the row
// asks for that, and press OK. The state read and the markup left afterwards are compared with the
// row. The box has to be read in a step, because the page and its window belong to the run, while
// the results outlive it in locals of the test.
struct CheckCase {
    const char* what;
    std::function<CHTMLTagPropertyPage*(CButton**)> make;
    const char* page;
    const char* tag;
    int shown;                          // the box after loading
    std::optional<mfc::CheckState> set; // nullopt: left as loaded
    // For a row that sets nothing this is the same text as page, so loading and pressing OK has to
    // keep the author's spelling and quoting.
    const char* expectedPage;
};

// GoogleTest finds this by argument-dependent lookup and prints the sentence for a failing row
// instead of the struct's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.what;
}

// Hides the control's type so that boxes of different classes fit in one table. The arguments are
// captured by value because the table is built long before a test calls the factory, and each call
// makes a new page from them.
template <class T, class... Args> std::function<CHTMLTagPropertyPage*(CButton**)> Make(Args... args) {
    return [=](CButton** box) {
        auto* page = new OneControlPage<T>("BUTTON", kCheckStyle, args...);
        *box = &page->control;
        return page;
    };
}

// The expected state depends on which way round a box is bound. For the inverted wrap box, a td
// without NOWRAP loads as BST_CHECKED and clearing it adds nowrap, while a td with NOWRAP loads as
// BST_UNCHECKED and checking it takes the attribute out. HIDDEN runs the other way: present means
// checked.
const CheckCase kCases[] = {
    {"NOWRAP present clears the inverted wrap box", Make<CFlagCheckCtrl>(IDS_ATTR_NOWRAP, TRUE),
     "<table><tr><td nowrap>x</td></tr></table>", "td", BST_UNCHECKED, std::nullopt,
     "<table><tr><td nowrap>x</td></tr></table>"},
    {"checking the inverted wrap box removes NOWRAP", Make<CFlagCheckCtrl>(IDS_ATTR_NOWRAP, TRUE),
     "<table><tr><td nowrap>x</td></tr></table>", "td", BST_UNCHECKED, mfc::CheckState::On,
     "<table><tr><td>x</td></tr></table>"},
    {"clearing the inverted wrap box writes NOWRAP without value",
     Make<CFlagCheckCtrl>(IDS_ATTR_NOWRAP, TRUE), "<table><tr><td>x</td></tr></table>", "td", BST_CHECKED,
     mfc::CheckState::Off, "<table><tr><td nowrap>x</td></tr></table>"},
    {"BGPROPERTIES fixed clears the scroll box", Make<CBgPropertiesCheckCtrl>(1),
     R"(<body bgproperties="fixed">x</body>)", "body", BST_UNCHECKED, std::nullopt,
     R"(<body bgproperties="fixed">x</body>)"},
    {"checking the scroll box removes BGPROPERTIES", Make<CBgPropertiesCheckCtrl>(1),
     R"(<body bgproperties="fixed">x</body>)", "body", BST_UNCHECKED, mfc::CheckState::On, "<body>x</body>"},
    {"clearing the scroll box writes FIXED", Make<CBgPropertiesCheckCtrl>(1), "<body>x</body>", "body",
     BST_CHECKED, mfc::CheckState::Off, R"(<body bgproperties="FIXED">x</body>)"},
    {"FRAMEBORDER 0 clears the border box and stays as written", Make<CFrameBorderCheckCtrl>(1, 1),
     R"(<frameset frameborder="0"><frame></frameset>)", "frameset", BST_UNCHECKED, std::nullopt,
     R"(<frameset frameborder="0"><frame></frameset>)"},
    {"checking the border box removes FRAMEBORDER", Make<CFrameBorderCheckCtrl>(1, 1),
     R"(<frameset frameborder="0"><frame></frameset>)", "frameset", BST_UNCHECKED, mfc::CheckState::On,
     "<frameset><frame></frameset>"},
    {"clearing the border box writes NO", Make<CFrameBorderCheckCtrl>(1, 1), "<frameset><frame></frameset>",
     "frameset", BST_CHECKED, mfc::CheckState::Off, R"(<frameset frameborder="NO"><frame></frameset>)"},
    {"FRAMEBORDER of another value leaves the no-border box clear and the value kept",
     Make<CNoBorderCheckCtrl>(), R"(<embed frameborder="maybe">)", "embed", BST_UNCHECKED, std::nullopt,
     R"(<embed frameborder="maybe">)"},
    {"checking the no-border box writes NO", Make<CNoBorderCheckCtrl>(), R"(<embed frameborder="maybe">)",
     "embed", BST_UNCHECKED, mfc::CheckState::On, R"(<embed frameborder="NO">)"},
    {"HIDDEN true checks the box; clearing it removes HIDDEN", Make<CHiddenCheckCtrl>(),
     R"(<embed hidden="true">)", "embed", BST_CHECKED, mfc::CheckState::Off, "<embed>"},
    {"checking the hidden box writes TRUE", Make<CHiddenCheckCtrl>(), "<embed>", "embed", BST_UNCHECKED,
     mfc::CheckState::On, R"(<embed hidden="TRUE">)"},
    {"an unchecked self-close box writes START rather than removing it", Make<CSelfCloseCheckCtrl>(),
     R"(<jsp:include page="a.jsp" qxjspclosetag="SELFCLOSE"/>)", "jsp:include", BST_CHECKED,
     mfc::CheckState::Off, R"(<jsp:include page="a.jsp" qxjspclosetag="START"/>)"},
    {"an untouched self-close box is not modified and writes nothing", Make<CSelfCloseCheckCtrl>(),
     R"(<jsp:include page="a.jsp"/>)", "jsp:include", BST_UNCHECKED, std::nullopt,
     R"(<jsp:include page="a.jsp"/>)"},
    {"a TH shows the header box checked", Make<CHeaderCellCheckCtrl>(TRUE),
     "<table><tr><th>x</th></tr></table>", "th", BST_CHECKED, std::nullopt,
     "<table><tr><th>x</th></tr></table>"},
    {"clearing the header box renames TH to TD", Make<CHeaderCellCheckCtrl>(TRUE),
     "<table><tr><th>x</th></tr></table>", "th", BST_CHECKED, mfc::CheckState::Off,
     "<table><tr><td>x</td></tr></table>"},
    {"checking the header box renames TD to TH", Make<CHeaderCellCheckCtrl>(TRUE),
     "<table><tr><td>x</td></tr></table>", "td", BST_UNCHECKED, mfc::CheckState::On,
     "<table><tr><th>x</th></tr></table>"},
};

class CheckTest : public ::testing::TestWithParam<CheckCase> {};

// The factory fills in box before any window exists, so the pointer is used only within the steps.
TEST_P(CheckTest, ShowsAndWritesTheState) {
    const CheckCase& c = GetParam();
    CButton* box = nullptr;
    auto* page = c.make(&box);
    // No button state is -1, so the comparison below fails if the reading step never runs.
    int shown = -1;
    // Read ahead of the optional change, so this is the state that came from the markup. RunPage
    // puts the activation of the page in front of this step.
    std::vector<sheettest::Step> steps{std::function<void()>([&] { shown = box->GetCheck(); })};
    if (c.set)
        steps.push_back(Check(kControlId, *c.set));
    // The expected markup is what OK leaves behind, so this has to follow the change.
    steps.push_back(OK());
    Outcome outcome = RunPage(c.page, c.tag, page, std::move(steps));

    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(outcome.text, c.expectedPage);
    // Comparing text alone would miss a save that wrote back identical markup, so an untouched box
    // must also cause no save.
    if (!c.set) {
        EXPECT_FALSE(outcome.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckTest, ::testing::ValuesIn(kCases));

} // namespace
