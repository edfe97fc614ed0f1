// The Bind page of a radio button: it starts from the binding of the button's
// group (the first server-scriptable radio button of that NAME with a binding)
// and writes the binding on every radio button of the group, in the design
// view through the browser document and in the source view through the page
// tree, as one pass with the rest of the sheet.

#include "pages/BindRadioButtonPropPage.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "res/components.h"
#include "res/framework.h"
#include "res/server.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using sheettest::Step;

// Each test puts a page together from this head, some INPUT lines and the tail, opens a sheet on
// one INPUT, plays a script of steps on it and then reads the page back. Four of the five tests do
// so in the design view and in the source view and expect the same outcome from both. A recorder
// handed to the sheet shows whether the editor was asked about a save and told of one. The page is
// declared before the sheet in every test and so outlives it.
constexpr const char* kHead = R"(<html>
<body QXSSEVTMODEL="1" QXPARAMS="QX1|P,city,Paris|P,zip,75|V,cart,,session,shop,NONE">
<form QXSERVERSCRIPTABLE>
)";
constexpr const char* kTail = "</form>\n</body>\n</html>\n";

// The cases choose city, zip and cart, which the body's QXPARAMS in the head names, so a change to
// that list can change what the Bind page offers.
std::string PageOf(const std::string& inputs) {
    return kHead + inputs + kTail;
}

// Selects how RadioSheet opens the sheet: on an element of a design document, or on an item of the
// page tree.
enum class View { Design, SourceFromPageView };

const char* NameOf(View view) {
    return view == View::Design ? "design" : "source";
}

// A sheet on the n-th INPUT of the page, in either view, with the script run.
struct RadioSheet {
    // The sheet is given the address of the recorder, so the recorder stands before it and is
    // destroyed after it.
    sheettest::Recorder recorder;
    // Holds a value only for View::Design. The sheet is built on its element and document, so it
    // too must be destroyed after the sheet.
    std::optional<sheettest::DesignView> design;
    std::unique_ptr<CHTMLTagPropertySheet> sheet;

    // The number counts every INPUT of the page from 0, whatever its TYPE: in kGroups, input 2 is
    // the second radio button, because input 1 is a text field.
    RadioSheet(sheettest::Page& page, View view, int input) {
        if (view == View::Design) {
            design.emplace(page);
            sheet = std::make_unique<CHTMLTagPropertySheet>(
                design->Element("input", input), design->Document(), "/site/page.html", 7, nullptr,
                &sheettest::Recorder::Saved, &sheettest::Recorder::AboutToSave, &recorder, FALSE, nullptr);
        } else {
            sheet = sheettest::SourceSheet(page.Item("input", input), recorder, 7, FALSE, TRUE);
        }
    }

    // Searches by class, so the tests do not depend on where the page stands in the sheet; -1
    // means that the sheet has no such page.
    int BindTab() const {
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (dynamic_cast<CBindRadioButtonPropPage*>(sheet->GetPage(i)))
                return i;
        return -1;
    }
    // Relies on the Advanced page being the last one; a page added behind it would misdirect the
    // grid steps of the failed OK test.
    int AdvancedTab() const { return sheet->GetPageCount() - 1; }

    // A property page gets its window when its tab is first shown, so this has to be called from a
    // script step after the Tab step. Otherwise it answers "<no control>", a text that no case
    // expects.
    std::string ControlText(int id) const {
        CPropertyPage* page = sheet->GetPage(BindTab());
        CWnd* control = page && page->m_hWnd ? page->GetDlgItem(id) : nullptr;
        return control ? std::string(static_cast<LPCTSTR>(control->GetWindowText())) : "<no control>";
    }
};

// An attribute of the n-th INPUT of the page as the page holds it now; nullopt
// when it is absent.
std::optional<std::string> InputAttribute(sheettest::Page& page, int input, const char* name) {
    CComPtr<IQXHtmlItem> item = page.Item("input", input);
    CComBSTR value;
    // Any result but S_OK counts as absent. An attribute that is present without a value gives an
    // empty string instead, which is how a bare QXBINDRO is told from a missing one.
    if (!item || item->GetAttribute(CComBSTR(name), &value) != S_OK)
        return std::nullopt;
    return std::string(static_cast<const char*>(CString(value.Get())));
}

// Reads what the Bind page shows when its tab opens, then presses OK without a change. In the
// first case the edited input 0 has no binding, so the page takes city from input 1 and does not
// go on to cart on input 2.
TEST(BindRadioButtonPage, StartsFromTheFirstBoundButtonOfTheGroup) {
    struct Case {
        const char* what;
        const char* inputs;
        int edited;
        const char* source;
        const char* property;
    };
    // The numbers count all inputs: in the case with other input types, the edited button is input
    // 2, and the expected zip comes from input 3, although inputs 0 and 1 carry city and stand
    // earlier.
    const Case cases[] = {
        {"the first button with a binding gives it, later ones do not",
         R"(<input type="radio" name="color" value="r" QXSERVERSCRIPTABLE>
<input type="radio" name="color" value="g" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="city">
<input type="radio" name="color" value="b" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Session Variable>" QXBINDATTRIBUTE="cart">
)",
         0, "<Page Parameter>", "city"},
        {"the edited button's own binding does not win over an earlier button's",
         R"(<input type="radio" name="color" value="r" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Session Variable>" QXBINDATTRIBUTE="cart">
<input type="radio" name="color" value="g" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="zip">
)",
         1, "<Session Variable>", "cart"},
        {"a group differing in case is another group",
         R"(<input type="radio" name="Color" value="x" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="city">
<input type="radio" name="color" value="r" QXSERVERSCRIPTABLE>
)",
         1, "<NONE>", ""},
        {"other inputs of that NAME are no buttons of the group; TYPE ignores case",
         R"(<input type="text" name="color" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="city">
<input type="checkbox" name="color" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="city">
<input type="radio" name="color" value="r" QXSERVERSCRIPTABLE>
<input type="RADIO" name="color" value="g" QXSERVERSCRIPTABLE QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="zip">
)",
         2, "<Page Parameter>", "zip"},
        {"a button that is not server scriptable is passed over",
         R"(<input type="radio" name="color" value="r" QXBINDCOMPONENT="<Page Parameter>" QXBINDATTRIBUTE="city">
<input type="radio" name="color" value="g" QXSERVERSCRIPTABLE>
)",
         1, "<NONE>", ""},
    };
    for (View view : {View::Design, View::SourceFromPageView}) {
        for (const Case& c : cases) {
            sheettest::Page page(PageOf(c.inputs));
            // Taken before the sheet opens, so the comparison at the end also catches a write made
            // by merely opening it.
            const std::string before = page.Text();
            RadioSheet radio(page, view, c.edited);
            // Without the page the Tab step would get -1, so the test stops here.
            ASSERT_GE(radio.BindTab(), 0) << c.what;
            std::string source, property;
            // Starts as true, so the check below fails if the step that reads the page never runs.
            bool modified = true;
            // The script is played while this object is constructed. The middle step copies the
            // texts out because the controls are gone once OK has closed the sheet.
            sheettest::SheetRun run(*radio.sheet,
                                    {sheettest::Tab(radio.BindTab()), std::function<void()>([&] {
                                         source = radio.ControlText(IDC_COMPONENTS_BIND_SOURCE);
                                         property = radio.ControlText(IDC_COMPONENTS_BIND_PROPERTY);
                                         modified = radio.sheet->GetPage(radio.BindTab()) &&
                                                    static_cast<CHTMLTagPropertyPage*>(
                                                        radio.sheet->GetPage(radio.BindTab()))
                                                        ->IsPageModified();
                                     }),
                                     sheettest::OK()});
            EXPECT_EQ(source, c.source) << NameOf(view) << ": " << c.what;
            EXPECT_EQ(property, c.property) << NameOf(view) << ": " << c.what;
            EXPECT_FALSE(modified) << NameOf(view) << ": " << c.what;
            // The group's binding is where the page starts: OK writes nothing.
            EXPECT_EQ(page.Text(), before) << NameOf(view) << ": " << c.what;
        }
    }
}

// Inputs 0, 2 and 4 are the "color" group; 1 is a text input of that NAME, 3 a
// radio button of the "Color" group, 5 one of the "size" group.
constexpr const char* kGroups =
    R"(<input type="radio" name="color" value="r" QXSERVERSCRIPTABLE QXBINDCOMPONENT="acct" QXBINDATTRIBUTE="Balance" QXBINDDATATYPE="double" QXBINDRO>
<input type="text" name="color" QXSERVERSCRIPTABLE QXBINDCOMPONENT="acct" QXBINDATTRIBUTE="Owner">
<input type="radio" name="color" value="g" QXSERVERSCRIPTABLE>
<input type="radio" name="Color" value="x" QXSERVERSCRIPTABLE QXBINDCOMPONENT="acct" QXBINDATTRIBUTE="Owner">
<input type="radio" name="color" value="b" QXSERVERSCRIPTABLE QXBINDCOMPONENT="acct" QXBINDATTRIBUTE="Balance" QXBINDDATATYPE="double" QXBINDRO>
<input type="radio" name="size" value="s" QXSERVERSCRIPTABLE>
)";

// An empty optional says that the attribute must be absent, an empty string that it is there
// without a value. A default Binding therefore means no binding at all.
struct Binding {
    std::optional<std::string> source, property, dataType, readOnly;
};

// Checks the four attributes one by one without stopping, so a failure shows every difference of
// this input.
void ExpectBinding(sheettest::Page& page, int input, const Binding& expected, const std::string& what) {
    EXPECT_EQ(InputAttribute(page, input, "QXBINDCOMPONENT"), expected.source) << what << ", input " << input;
    EXPECT_EQ(InputAttribute(page, input, "QXBINDATTRIBUTE"), expected.property)
        << what << ", input " << input;
    EXPECT_EQ(InputAttribute(page, input, "QXBINDDATATYPE"), expected.dataType)
        << what << ", input " << input;
    EXPECT_EQ(InputAttribute(page, input, "QXBINDRO"), expected.readOnly) << what << ", input " << input;
}

// Edits one button of the "color" group and then looks at all six inputs: 0, 2 and 4 must carry
// the new binding, while 1, 3 and 5 must stay as they were.
TEST(BindRadioButtonPage, WritesTheBindingOnEveryButtonOfTheGroupOnly) {
    // Matches inputs 1 and 3 of kGroups, which are bound to Owner without a data type or a marker.
    const Binding untouched{"acct", "Owner", std::nullopt, std::nullopt};
    // Serves twice: for input 5, which starts without a binding, and for the group after <NONE>.
    const Binding unbound{};
    struct Case {
        const char* what;
        int edited;
        std::vector<Step> steps;
        // The attributes expected on input 2, which starts with no data type or marker. An absent
        // source marks the case that removes the binding and selects the other branch of the
        // checks.
        Binding group;
    };
    const Case cases[] = {
        {"a page parameter",
         2,
         {sheettest::Choose(IDC_COMPONENTS_BIND_SOURCE, "<Page Parameter>"),
          sheettest::Choose(IDC_COMPONENTS_BIND_PROPERTY, "zip")},
         // Another source leaves the data type and read-only marker as they are.
         {"<Page Parameter>", "zip", std::nullopt, std::nullopt}},
        {"<NONE> takes all four attributes off",
         4,
         {sheettest::Choose(IDC_COMPONENTS_BIND_SOURCE, "<NONE>")},
         unbound},
    };
    for (View view : {View::Design, View::SourceFromPageView}) {
        for (const Case& c : cases) {
            const std::string what = std::string(NameOf(view)) + ": " + c.what;
            sheettest::Page page(PageOf(kGroups));
            RadioSheet radio(page, view, c.edited);
            // The case's steps go between the Tab step and OK, since the controls they use exist
            // only after the page has been shown.
            std::vector<Step> steps{sheettest::Tab(radio.BindTab())};
            steps.insert(steps.end(), c.steps.begin(), c.steps.end());
            steps.push_back(sheettest::OK());
            sheettest::SheetRun run(*radio.sheet, steps);
            EXPECT_EQ(run.result, IDOK) << what;
            // With a new source the three buttons no longer end alike, so source and property are
            // compared for all of them first and the full sets separately.
            if (c.group.source) {
                for (int input : {0, 2, 4})
                    EXPECT_EQ(InputAttribute(page, input, "QXBINDCOMPONENT"), c.group.source)
                        << what << input;
                for (int input : {0, 2, 4})
                    EXPECT_EQ(InputAttribute(page, input, "QXBINDATTRIBUTE"), c.group.property)
                        << what << input;
                // Buttons 0 and 4 keep their data type and marker, button 2 never had them.
                ExpectBinding(page, 2, c.group, what);
                for (int input : {0, 4})
                    ExpectBinding(page, input, {c.group.source, c.group.property, "double", ""}, what);
            } else {
                // Here they do end alike: inputs 0 and 4 lose "double" and the marker too.
                for (int input : {0, 2, 4})
                    ExpectBinding(page, input, unbound, what);
            }
            ExpectBinding(page, 1, untouched, what);
            ExpectBinding(page, 3, untouched, what);
            ExpectBinding(page, 5, unbound, what);
            // The recorder sees one save for the whole OK, though three buttons were written.
            EXPECT_EQ(radio.recorder.saved.size(), 1U) << what;
        }
    }
}

// The Bind page's own change is valid; the OK fails on the Advanced page. Comparing the whole page
// text shows that the failure also keeps the new binding off inputs 0, 2 and 4.
TEST(BindRadioButtonPage, AFailedOKLeavesEveryButtonOfTheGroupAsItWas) {
    for (View view : {View::Design, View::SourceFromPageView}) {
        sheettest::Page page(PageOf(kGroups));
        const std::string before = page.Text();
        RadioSheet radio(page, view, 2);
        // The Advanced page writes after the Bind page; its new row (the last
        // one: the design view lists TYPE above it) cannot be written.
        const int entryRow = view == View::Design ? 1 : 0;
        // The blank in "bad name" makes it unusable as an attribute name. The sheet stays open
        // after the failed OK, so the script needs the Cancel to end the run.
        sheettest::SheetRun run(
            *radio.sheet,
            {sheettest::Tab(radio.BindTab()),
             sheettest::Choose(IDC_COMPONENTS_BIND_SOURCE, "<Page Parameter>"),
             sheettest::Choose(IDC_COMPONENTS_BIND_PROPERTY, "city"), sheettest::Tab(radio.AdvancedTab()),
             sheettest::Grid(IDC_ADVANCED_GRID, mfc::GridVerb::Edit, entryRow, 0, "bad name"),
             sheettest::Grid(IDC_ADVANCED_GRID, mfc::GridVerb::Edit, entryRow, 1, "v"), sheettest::OK(),
             sheettest::Press(mfc::ControlRef::Kind::Cancel)});
        EXPECT_EQ(page.Text(), before) << NameOf(view);
        EXPECT_TRUE(radio.recorder.saved.empty()) << NameOf(view);
        // The next check reads the last message, which requires that there is one; a failure here
        // ends the test for both views.
        ASSERT_FALSE(run.Messages().empty()) << NameOf(view);
        EXPECT_NE(run.Messages().back().find("Nothing of this OK or Apply was written."), std::string::npos)
            << run.Messages().back();
    }
}

// The steps are valid and would change the group; the only thing in their way is the recorder's
// answer.
TEST(BindRadioButtonPage, TheEditorMayRefuseTheWrite) {
    for (View view : {View::Design, View::SourceFromPageView}) {
        sheettest::Page page(PageOf(kGroups));
        const std::string before = page.Text();
        RadioSheet radio(page, view, 2);
        // Has to be set before the run, because the sheet asks the recorder during OK.
        radio.recorder.refuse = true;
        sheettest::SheetRun run(*radio.sheet,
                                {sheettest::Tab(radio.BindTab()),
                                 sheettest::Choose(IDC_COMPONENTS_BIND_SOURCE, "<Page Parameter>"),
                                 sheettest::Choose(IDC_COMPONENTS_BIND_PROPERTY, "city"), sheettest::OK(),
                                 sheettest::Press(mfc::ControlRef::Kind::Cancel)});
        // Comparing the whole vector checks two things: the editor was asked exactly once, and the
        // value passed was FALSE.
        EXPECT_EQ(radio.recorder.aboutToSave, std::vector<int>{FALSE}) << NameOf(view);
        EXPECT_EQ(page.Text(), before) << NameOf(view);
        // A refused write must not be reported as a save.
        EXPECT_TRUE(radio.recorder.saved.empty()) << NameOf(view);
    }
}

TEST(BindRadioButtonPage, ARenamedButtonTakesItsNewGroupAlong) {
    // The Radio Button page writes the new NAME first; the binding then goes
    // to the group the button now belongs to, not to the one it left.
    sheettest::Page page(PageOf(kGroups));
    // Input 2 starts in the "color" group with inputs 0 and 4 and ends in the "size" group with
    // input 5.
    RadioSheet radio(page, View::Design, 2);
    // The Bind page opens on the "color" group; the button is renamed after.
    sheettest::SheetRun run(*radio.sheet,
                            {sheettest::Tab(radio.BindTab()),
                             sheettest::Choose(IDC_COMPONENTS_BIND_SOURCE, "<Page Parameter>"),
                             sheettest::Choose(IDC_COMPONENTS_BIND_PROPERTY, "city"), sheettest::Tab(0),
                             sheettest::SetText(IDC_SERVER_NAME, "size"), sheettest::OK()});
    EXPECT_EQ(run.result, IDOK);
    // Neither input 2 nor input 5 had a data type or a marker, so both stay absent.
    const Binding city{"<Page Parameter>", "city", std::nullopt, std::nullopt};
    ExpectBinding(page, 2, city, "renamed");
    // Input 5 had no binding and was not edited; it gets one because it shares the new NAME.
    ExpectBinding(page, 5, city, "renamed");
    // The buttons left behind keep their old binding, although the Bind page was opened and
    // changed while input 2 still belonged to them.
    ExpectBinding(page, 0, {"acct", "Balance", "double", ""}, "renamed");
    ExpectBinding(page, 4, {"acct", "Balance", "double", ""}, "renamed");
}

} // namespace
