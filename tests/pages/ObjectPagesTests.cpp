// The frame and embedded-object pages: identity (caption, help topic) and the
// order in which the page base walks their controls; the Plugin page's browse
// filters for the types of its data file; the Parameter page keeping blanks
// and letter case; the ActiveX page's control name for a class id.

#include "host/mime/MimeTypeDatabase.h"
#include "pages/ActiveXPropPage.h"
#include "pages/AppletPropPage.h"
#include "pages/FramePropPage.h"
#include "pages/FramesetPropPage.h"
#include "pages/ParamPropPage.h"
#include "pages/PluginPropPage.h"
#include "platform/com/Guid.h"
#include "platform/mfc/ResourceModule.h"
#include "res/objects.h"
#include "tests/pages/PageIdentity.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using sheettest::OK;
using sheettest::SetText;

using pagetest::Make;
using pagetest::PageCase;

// Frame pages take a constructor argument, so Make, which calls the default constructor, cannot
// build them. The lambda copies the flag, so each call gives a new page of the same kind.
std::function<std::unique_ptr<CHTMLTagPropertyPage>()> MakeFrame(BOOL bFloating) {
    return [bFloating] { return std::make_unique<CFramePropPage>(bFloating); };
}

// Each row holds a label, a factory, the caption's resource id, the help GUID and the attribute
// names in walking order. The names are compared as a whole list, case included, so a control
// added, dropped, renamed or moved on a page needs its row changed too. The two frame rows share
// caption and help topic; they differ only at the end, where BORDERCOLOR, COLS and ROWS stand
// against BORDER, WIDTH and HEIGHT. Rows keep factories, not pages, so a page is made only when
// its test runs.
const PageCase kPages[] = {
    {"Frameset",
     Make<CFramesetPropPage>(),
     200,
     "{0D140A8C-4EE9-11D1-984B-0060B01A9234}",
     {"FRAMESPACING", "FRAMEBORDER"}},
    {"Frame",
     MakeFrame(FALSE),
     199,
     "{0D140A8B-4EE9-11D1-984B-0060B01A9234}",
     {"MARGINWIDTH", "MARGINHEIGHT", "SRC", "SCROLLING", "NORESIZE", "NAME", "FRAMEBORDER", "ALIGN",
      "BORDERCOLOR", "COLS", "ROWS"}},
    {"Floating Frame",
     MakeFrame(TRUE),
     199,
     "{0D140A8B-4EE9-11D1-984B-0060B01A9234}",
     {"MARGINWIDTH", "MARGINHEIGHT", "SRC", "SCROLLING", "NORESIZE", "NAME", "FRAMEBORDER", "ALIGN", "BORDER",
      "WIDTH", "HEIGHT"}},
    {"ActiveX",
     Make<CActiveXPropPage>(),
     191,
     "{0D140A81-4EE9-11D1-984B-0060B01A9234}",
     {"HSPACE", "WIDTH", "NAME", "VSPACE", "HEIGHT", "ALIGN", "CODEBASE", "CLASSID"}},
    {"Applet",
     Make<CAppletPropPage>(),
     193,
     "{0D140A7F-4EE9-11D1-984B-0060B01A9234}",
     {"WIDTH", "VSPACE", "NAME", "MAYSPACE", "HSPACE", "HEIGHT", "CODE", "CODEBASE", "ARCHIVE", "ALIGN",
      "ALT"}},
    {"Plugin",
     Make<CPluginPropPage>(),
     180,
     "{0D140A9D-4EE9-11D1-984B-0060B01A9234}",
     {"WIDTH", "VSPACE", "TYPE", "SRC", "PLUGINSPAGE", "NAME", "HSPACE", "HEIGHT", "BORDER", "ALIGN",
      "FRAMEBORDER", "Hidden"}},
    {"Parameter", Make<CParamPropPage>(), 179, "{0D140A9C-4EE9-11D1-984B-0060B01A9234}", {"NAME", "Value"}},
};

// The fixture adds no state; it only ties the test below to a table row. A failing row is named by
// its label through PrintTo of PageCase.
class ObjectPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ObjectPageTest, IdentityAndRegistrationOrder) {
    pagetest::ExpectIdentityAndRegistrationOrder(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, ObjectPageTest, ::testing::ValuesIn(kPages));

// ---- Plug-in filters --------------------------------------------------------

// A database with the types a test gives it.
class FixedTypes final : public tp::mime::MimeTypeDatabase {
public:
    // Makes itself the database that the page code asks, so a test only has to keep the object
    // alive while it collects filters. The vector is moved into the member before the pointer is
    // handed out.
    explicit FixedTypes(std::vector<tp::mime::MimeType> types) : m_types(std::move(types)) {
        tp::mime::SetMimeTypeDatabase(this);
    }
    // Resets the database to null, so no pointer to a dead stack object stays behind for later
    // tests.
    ~FixedTypes() override { tp::mime::SetMimeTypeDatabase(nullptr); }
    // The file name is ignored: even an empty name gets the full list. What a test sees for a
    // certain name is therefore the doing of the page code.
    std::vector<tp::mime::MimeType> TypesForFileName(const std::string&) override { return m_types; }

private:
    std::vector<tp::mime::MimeType> m_types;
};

// Runs the page's static filter function and copies its list into a vector that can be compared in
// one step. GetNext moves the position on and leaves it null after the last entry; an empty list
// starts with null, so the loop is skipped.
std::vector<std::string> FiltersFor(const char* file) {
    CStringList filters;
    CPluginPropPage::AddFileFilters(file, &filters);
    std::vector<std::string> texts;
    for (POSITION pos = filters.GetHeadPosition(); pos;)
        texts.emplace_back(filters.GetNext(pos));
    return texts;
}

TEST(PluginFilters, OneFilterPerTypeWithItsExtensions) {
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    FixedTypes types({{"video/quicktime", "Movie", {"mov", "qt"}}, {"audio/x-wav", "Sound", {"wav"}}});
    // An entry is the label, a bar and the pattern. "Movie" with mov and qt gives "Movie Files
    // (*.mov;*.qt)", then "*.mov;*.qt"; the MIME name video/quicktime does not appear in it.
    EXPECT_EQ(FiltersFor("clip.mov"),
              (std::vector<std::string>{"Movie Files (*.mov;*.qt)|*.mov;*.qt", "Sound Files (*.wav)|*.wav"}));
    // FixedTypes would still answer two types here, so the empty result shows that AddFileFilters
    // itself adds nothing for an empty name.
    EXPECT_TRUE(FiltersFor("").empty());
}

// A bar divides label from pattern, so one inside a description or an extension would shift the
// parts. Bars and commas each become a blank: "A|B, C" turns into "A B  C", with two blanks
// because the one after the comma stays, and "a|b" into "a b". One bar is left in the entry.
TEST(PluginFilters, SeparatorsInTheDatabaseCannotSplitAnEntry) {
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    FixedTypes types({{"x/odd", "A|B, C", {"a|b"}}});
    EXPECT_EQ(FiltersFor("f.a"), (std::vector<std::string>{"A B  C Files (*.a b)|*.a b"}));
}

// The shared MIME database knows the data files of real plug-ins; the Data
// Source browse offers their type.
TEST(PluginFilters, TheDataSourceBrowseOffersTheFilesType) {
    struct Case {
        const char* file;
        const char* pattern;
    };
    for (const Case& c :
         {Case{"song.mp3", "*.mp3"}, Case{"intro.swf", "*.swf"}, Case{"manual.pdf", "*.pdf"}}) {
        mfc::ResourceModuleScope resources(tagprops::ResourceModule());
        // The src value alone decides the type; the rest of the tag is the same for the three
        // files.
        std::string text = std::string("<body><embed src=\"") + c.file + "\" width=100></body>";
        sheettest::Page doc(text);
        sheettest::Recorder recorder;
        auto sheet = sheettest::SourceSheet(doc.Item("embed"), recorder);
        CHTMLTagPropertySheet* raw = sheet.get();
        // The steps run in order while the sheet is open, and the run is over once the constructor
        // returns. The results can then be read from run and doc.
        sheettest::SheetRun run(*sheet, {std::function<void()>([&] {
                                             auto* src = dynamic_cast<CURLEditCtrl*>(
                                                 raw->GetActivePage()->GetDlgItem(IDC_OBJECTS_SRC));
                                             // A failed ASSERT here leaves only the lambda, not
                                             // the test. The OK step still follows, and the
                                             // chooser count below then ends the test.
                                             ASSERT_NE(src, nullptr);
                                             src->OnBrowse(); // as the "..." button does
                                         }),
                                         OK()});
        // Must be an ASSERT, as the next line indexes the first chooser.
        ASSERT_EQ(run.display.Choosers().size(), 1u) << c.file;
        std::string filter = run.display.Choosers()[0].request.parameters.at("filter");
        // Two searches cover both halves of the entry. For song.mp3 they look for " Files (*.mp3"
        // in the label and ")|*.mp3" at the start of the pattern. Neither asks for what follows,
        // so a type may list further extensions after the expected one.
        EXPECT_NE(filter.find(std::string(" Files (") + c.pattern), std::string::npos) << filter;
        EXPECT_NE(filter.find(std::string(")|") + c.pattern), std::string::npos) << filter;
        // Browsing and then pressing OK leaves the tag as it was.
        EXPECT_EQ(doc.Text(), text);
    }
}

// ---- Parameter values ---------------------------------------------------------

TEST(ParamPage, ValueKeepsBlanksAndItsLetterCase) {
    struct Case {
        const char* page;
        const char* typed; // nullptr: OK without a change
        const char* expected;
    };
    // Each row breaks if the value is treated too freely. The first would lose its blanks if
    // loading and OK trimmed the value, the second would count as unchanged if "Abc" and "abc"
    // were compared without case, and the third would lose its blanks on the way from the field to
    // the page.
    const Case cases[] = {
        {R"(<object><param name=a value=" a "></object>)", nullptr,
         R"(<object><param name=a value=" a "></object>)"},
        {R"(<object><param name=a value="Abc"></object>)", "abc",
         R"(<object><param name=a value="abc"></object>)"},
        {R"(<object><param name=a value="x"></object>)", " x ",
         R"(<object><param name=a value=" x "></object>)"},
    };
    for (const Case& c : cases) {
        mfc::ResourceModuleScope resources(tagprops::ResourceModule());
        sheettest::Page doc(c.page);
        sheettest::Recorder recorder;
        auto sheet = sheettest::SourceSheet(doc.Item("param"), recorder);
        std::vector<sheettest::Step> steps;
        // Without typed text the only step is OK, so the row tests loading alone.
        if (c.typed)
            steps.emplace_back(SetText(IDC_OBJECTS_VALUE, c.typed));
        steps.emplace_back(OK());
        sheettest::SheetRun run(*sheet, std::move(steps));
        EXPECT_EQ(doc.Text(), c.expected);
        // An edit is saved exactly once, and that includes the change of case only; an untouched
        // value is not saved at all.
        EXPECT_EQ(recorder.saved.size(), c.typed ? 1u : 0u) << c.page;
    }
}

} // namespace

namespace {

// ---- Control names ------------------------------------------------------------

TEST(ActiveXPage, ClassIdShownAsTheControlsNameAndKeptOnOK) {
    struct Case {
        const char* classId;
        const char* shown;
    };
    // The first two ids differ in the case of the prefix and in having braces, and both are found.
    // The third is shown without its prefix and in capitals, though the page keeps its small
    // letters. An empty id shows an empty field, not a zero GUID.
    const Case cases[] = {
        {"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000", "Shockwave Flash Object"},
        {"CLSID:{54504930-5450-4000-8000-746167707270}", "tagprops Sample Control"},
        // Not installed: the class id stands for its name, and stays as written.
        {"clsid:12345678-1234-1234-1234-123456789abc", "12345678-1234-1234-1234-123456789ABC"},
        {"", ""},
    };
    for (const Case& c : cases) {
        mfc::ResourceModuleScope resources(tagprops::ResourceModule());
        std::string text =
            std::string("<body><object classid=\"") + c.classId + "\" width=10></object></body>";
        sheettest::Page doc(text);
        sheettest::Recorder recorder;
        auto sheet = sheettest::SourceSheet(doc.Item("object"), recorder);
        CHTMLTagPropertySheet* raw = sheet.get();
        std::string shown;
        // Starts as true, so the check below fails if the step never gets to read the button.
        bool propertiesEnabled = true;
        sheettest::SheetRun run(
            *sheet, {std::function<void()>([&] {
                         // Both controls are read inside a step, while the sheet is open; only
                         // copies leave the lambda.
                         CWnd* page = raw->GetActivePage();
                         shown = std::string(page->GetDlgItem(IDC_OBJECTS_CLASSID)->GetWindowText());
                         propertiesEnabled =
                             page->GetDlgItem(IDC_OBJECTS_CONTROL_PROPERTIES)->IsWindowEnabled();
                     }),
                     OK()});
        EXPECT_EQ(shown, c.shown) << c.classId;
        // In the source view no control runs, so it has no property pages to show.
        EXPECT_FALSE(propertiesEnabled) << c.classId;
        // The text shown differs from the attribute in the first three rows, so this proves that
        // OK does not write the shown text back.
        EXPECT_EQ(doc.Text(), text);
        EXPECT_TRUE(recorder.saved.empty()) << c.classId;
    }
}

} // namespace
