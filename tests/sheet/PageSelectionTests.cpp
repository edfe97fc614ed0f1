// Which pages an element gets: every branch of the dispatch table that looks at
// more than the tag GUID, and the pages that follow the main page.

#include "framework/HTMLTagPropertyPage.h"
#include "sheet/PageSelection.h"
#include "sheet/TagGUIDs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// The rows fill this struct by position, so the order of the fields is part of each row.
// {tagguid::kBody, {}, FALSE, TRUE, FALSE, TRUE} means from the page view and in the design view.
// Swapping two of the BOOL fields would still compile and silently change what the rows test.
struct Element {
    const char* guid;
    std::map<std::string, std::string> attributes{};
    BOOL forCreate = FALSE;
    BOOL fromPageView = FALSE;
    BOOL fromScriptEditor = FALSE;
    BOOL designView = FALSE;
    bool jsp = false;
    const char* tagName = "";
};

// Turns a table row into the context the selection functions take. The callbacks capture copies of
// the row's data, so the context stays usable after a temporary Element, as in
// ContextOf({tagguid::kA}), is gone.
PageSelectionContext ContextOf(const Element& element) {
    PageSelectionContext context;
    context.tagGUID = element.guid;
    context.tagName = element.tagName;
    context.forCreate = element.forCreate;
    context.fromPageView = element.fromPageView;
    context.fromScriptEditor = element.fromScriptEditor;
    context.hasDocument = element.designView;
    context.isJSPTarget = [jsp = element.jsp] { return jsp; };
    // Stands in for reading an attribute from the document. Names are looked up by exact case, so
    // a row must spell TYPE, NAME, HREF, CLASSID and QXSERVER just as the selection code asks for
    // them; otherwise the attribute counts as absent.
    context.readAttribute = [attributes = element.attributes](const char* name, CString& value) -> HRESULT {
        auto it = attributes.find(name);
        // An absent attribute fails, while one that is present but empty succeeds with an empty
        // value. The rows "input without TYPE" and "input with empty TYPE" depend on this
        // difference.
        if (it == attributes.end())
            return E_FAIL;
        value = CString(it->second);
        return S_OK;
    };
    return context;
}

// A row pairs an element with its main page. An expected Generic and an expected nullopt are
// different results: the first is a page, the second leaves the element without one.
struct MainCase {
    const char* what;
    Element element;
    std::optional<PageClass> expected; // nullopt: no page at all
};

// Lets GoogleTest print the label of a row instead of its bytes.
void PrintTo(const MainCase& c, std::ostream* os) {
    *os << c.what;
}

// The class ID the placeholder rows share. With it, QXSERVER decides the page; one row spells the
// ID in lower case to show that this comparison ignores case.
const char kPlaceholder[] = "clsid:9999D678-0000-11D6-80CB-00065B012DCF";

// Neighbouring rows mostly differ in one input, so that a failure points at one branch. Input text
// gets Input in the plain source view but Text for create. The tag shop:list gets JSPUnk in a JSP
// site and Generic outside one. Case rules differ by value: TYPE and the placeholder's class ID
// ignore case, while the tag GUID, QXSERVER and the static text class ID must match exactly. A
// static text ID in another case still has the clsid: prefix and so falls to ActiveX.
const MainCase kMainCases[] = {
    {"unknown tag", {"{00000000-0000-0000-0000-000000000000}"}, PageClass::Generic},
    {"no tag GUID", {""}, PageClass::Generic},
    {"GUID compared exactly", {"{2e73eaa6-ab9a-11d0-9922-0060b01a5627}"}, PageClass::Generic},
    {"table", {tagguid::kTable}, PageClass::Table},
    {"table header cell", {tagguid::kTH}, PageClass::TD},
    {"iframe", {tagguid::kIFrame}, PageClass::Frame},
    {"body in the source view", {tagguid::kBody}, PageClass::Body},
    {"body in the design view", {tagguid::kBody, {}, FALSE, TRUE, FALSE, TRUE}, PageClass::Page},
    // INPUT: the type's own page only when creating or from the page view.
    {"input text, plain source view", {tagguid::kInput, {{"TYPE", "text"}}}, PageClass::Input},
    {"input text, for create", {tagguid::kInput, {{"TYPE", "text"}}, TRUE}, PageClass::Text},
    {"input password, page view", {tagguid::kInput, {{"TYPE", "Password"}}, FALSE, TRUE}, PageClass::Text},
    {"input hidden", {tagguid::kInput, {{"TYPE", "HIDDEN"}}, TRUE}, PageClass::Text},
    {"input submit", {tagguid::kInput, {{"TYPE", "submit"}}, TRUE}, PageClass::Button},
    {"input reset", {tagguid::kInput, {{"TYPE", "reset"}}, TRUE}, PageClass::Button},
    {"input button", {tagguid::kInput, {{"TYPE", "button"}}, TRUE}, PageClass::Button},
    {"input radio", {tagguid::kInput, {{"TYPE", "rAdIo"}}, TRUE}, PageClass::Radio},
    {"input checkbox", {tagguid::kInput, {{"TYPE", "checkbox"}}, TRUE}, PageClass::Checkbox},
    {"input image", {tagguid::kInput, {{"TYPE", "image"}}, TRUE}, PageClass::ImageButton},
    {"input file (no page of its own)", {tagguid::kInput, {{"TYPE", "file"}}, TRUE}, PageClass::Input},
    {"input without TYPE", {tagguid::kInput, {}, TRUE}, PageClass::Input},
    {"input with empty TYPE", {tagguid::kInput, {{"TYPE", ""}}, TRUE}, PageClass::Input},
    // A: a name makes an anchor, otherwise a link.
    {"anchor with NAME", {tagguid::kA, {{"NAME", "top"}, {"HREF", "#x"}}}, PageClass::Anchor},
    {"link with HREF only", {tagguid::kA, {{"HREF", "a.html"}}}, PageClass::Link},
    {"link with an empty NAME", {tagguid::kA, {{"NAME", ""}}}, PageClass::Link},
    // OBJECT by CLASSID.
    {"object without CLASSID", {tagguid::kObject}, PageClass::ActiveX},
    {"object with clsid: prefix", {tagguid::kObject, {{"CLASSID", "clsid:1234"}}}, PageClass::ActiveX},
    {"object with CLSID: in capitals", {tagguid::kObject, {{"CLASSID", "CLSID:1234"}}}, PageClass::ActiveX},
    {"object with java: prefix", {tagguid::kObject, {{"CLASSID", "java:applet.class"}}}, PageClass::Generic},
    {"object without colon", {tagguid::kObject, {{"CLASSID", "something"}}}, PageClass::Generic},
    {"static text object",
     {tagguid::kObject, {{"CLASSID", "clsid:9999D662-0000-11D6-80CB-00065B012DCF"}}},
     PageClass::StaticText},
    {"static text object compared exactly",
     {tagguid::kObject, {{"CLASSID", "CLSID:9999d662-0000-11D6-80CB-00065B012DCF"}}},
     PageClass::ActiveX},
    // JSP placeholders.
    {"placeholder from the script editor",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}}, FALSE, FALSE, TRUE},
     PageClass::Redirect},
    {"placeholder outside a JSP site",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}, {"QXSERVER", "JSP_STD"}}},
     std::nullopt},
    {"placeholder without QXSERVER",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}}, FALSE, TRUE, FALSE, TRUE, true},
     std::nullopt},
    {"placeholder JSP_STD",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}, {"QXSERVER", "JSP_STD"}}, FALSE, TRUE, FALSE, TRUE, true},
     PageClass::JSP},
    {"placeholder JSP_CTL",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}, {"QXSERVER", "JSP_CTL"}}, FALSE, TRUE, FALSE, TRUE, true},
     PageClass::JSP},
    {"placeholder JSP_UNKNOWN",
     {tagguid::kObject,
      {{"CLASSID", kPlaceholder}, {"QXSERVER", "JSP_UNKNOWN"}},
      FALSE,
      TRUE,
      FALSE,
      TRUE,
      true},
     PageClass::JSPUnk},
    {"placeholder JSP_DIR_TAGLIB in lower-case class id",
     {tagguid::kObject,
      {{"CLASSID", "clsid:9999d678-0000-11d6-80cb-00065b012dcf"}, {"QXSERVER", "JSP_DIR_TAGLIB"}},
      FALSE,
      TRUE,
      FALSE,
      TRUE,
      true},
     PageClass::JSPDir},
    {"placeholder with an unknown QXSERVER",
     {tagguid::kObject,
      {{"CLASSID", kPlaceholder}, {"QXSERVER", "JSP_OTHER"}},
      FALSE,
      TRUE,
      FALSE,
      TRUE,
      true},
     std::nullopt},
    {"placeholder QXSERVER compared exactly",
     {tagguid::kObject, {{"CLASSID", kPlaceholder}, {"QXSERVER", "jsp_std"}}, FALSE, TRUE, FALSE, TRUE, true},
     std::nullopt},
    {"source action tag the tag list defines",
     {"{54500110-5450-4000-8000-746167707270}", {}, FALSE, FALSE, FALSE, FALSE, true, "jsp:useBean"},
     PageClass::JSP},
    {"source tag of a library the page reads",
     {"{54500200-5450-4000-8000-746167707270}", {}, FALSE, FALSE, FALSE, FALSE, true, "c:out"},
     PageClass::JSP},
    {"source tag no library defines",
     {"", {}, FALSE, FALSE, FALSE, FALSE, true, "shop:list"},
     PageClass::JSPUnk},
    {"prefixed tag outside a JSP site",
     {"", {}, FALSE, FALSE, FALSE, FALSE, false, "shop:list"},
     PageClass::Generic},
    {"directive in a JSP site",
     {tagguid::kDirective, {}, FALSE, FALSE, FALSE, FALSE, true},
     PageClass::JSPDir},
    {"directive outside a JSP site", {tagguid::kDirective}, std::nullopt},
};

// Carries no state; it only binds MainCase as the parameter type, so each row runs as a test of
// its own.
class MainPageTest : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainPageTest, ChoosesThePageOfTheRow) {
    const MainCase& c = GetParam();
    std::optional<MainPageChoice> choice = ChooseMainPage(ContextOf(c.element));
    // Compares presence first and stops on a mismatch. After that, a choice implies an expected
    // value, so reading *c.expected below is valid. Rows that expect no page end here.
    ASSERT_EQ(choice.has_value(), c.expected.has_value()) << c.what;
    if (choice) {
        EXPECT_EQ(choice->pageClass, *c.expected) << c.what;
    }
}

// GoogleTest numbers the rows from 0, as in Rows/MainPageTest.ChoosesThePageOfTheRow/0. Inserting
// a row shifts the numbers after it, so find a case by its label.
INSTANTIATE_TEST_SUITE_P(Rows, MainPageTest, ::testing::ValuesIn(kMainCases));

// The table compares only the page class, so the flag that tells an iframe from a frame needs its
// own test.
TEST(MainPage, FrameAndIFrameDifferInTheFloatingFlag) {
    EXPECT_FALSE(ChooseMainPage(ContextOf({tagguid::kFrame}))->floating);
    EXPECT_TRUE(ChooseMainPage(ContextOf({tagguid::kIFrame}))->floating);
}

// The destination has three states: the HREF value for a link with one, present but empty for an A
// element without attributes, and absent for an anchor.
TEST(MainPage, LinkTakesItsHrefAsTheDestinationAndAnAnchorNone) {
    auto link = ChooseMainPage(ContextOf({tagguid::kA, {{"HREF", "docs/a.html"}}}));
    ASSERT_TRUE(link->destination.has_value());
    EXPECT_STREQ(*link->destination, "docs/a.html");
    auto bare = ChooseMainPage(ContextOf({tagguid::kA}));
    // A link without HREF must still have a destination, so that it is not mistaken for an anchor;
    // only its text is empty.
    ASSERT_TRUE(bare->destination.has_value());
    EXPECT_TRUE(bare->destination->IsEmpty());
    EXPECT_FALSE(ChooseMainPage(ContextOf({tagguid::kA, {{"NAME", "n"}}}))->destination.has_value());
}

// A row for the pages that follow the main page. The main page is given in the row and not
// computed, so a wrong main choice does not disturb these tests.
struct AdditionalCase {
    const char* what;
    Element element;
    // Must be the class ChooseMainPage would pick for the element, because it is handed over as it
    // stands.
    PageClass first;
    std::vector<PageClass> expected;
    // Whether the sheet is to cache the server page data for these pages.
    bool caches;
};

// Prints the row's label in GoogleTest's output, as for MainCase.
void PrintTo(const AdditionalCase& c, std::ostream* os) {
    *os << c.what;
}

// The lists are in tab order. In these rows caching goes with the Bind, BindRadioButton and body
// pages; the image, cell and link rows get further pages but no cache. A radio input gets
// BindRadioButton where other inputs get Bind, and its TYPE is matched without regard to case. A
// body in a JSP site gets the same five pages as a plain one, with JSPDir added at the end.
const AdditionalCase kAdditionalCases[] = {
    {"image", {tagguid::kImg}, PageClass::Image, {PageClass::ImageLayout, PageClass::Video}, false},
    {"cell", {tagguid::kTD}, PageClass::TD, {PageClass::TDColor}, false},
    {"header cell", {tagguid::kTH}, PageClass::TD, {PageClass::TDColor}, false},
    {"select in the source view",
     {tagguid::kSelect},
     PageClass::Select,
     {PageClass::SelectOptions, PageClass::Bind},
     true},
    {"select from the page view",
     {tagguid::kSelect, {}, FALSE, TRUE},
     PageClass::Select,
     {PageClass::SelectOptions, PageClass::Bind},
     true},
    {"body",
     {tagguid::kBody},
     PageClass::Body,
     {PageClass::ActionDestination, PageClass::PageParam, PageClass::PageVar, PageClass::KovrinParam,
      PageClass::Errors},
     true},
    {"body in a JSP site",
     {tagguid::kBody, {}, FALSE, TRUE, FALSE, TRUE, true},
     PageClass::Page,
     {PageClass::ActionDestination, PageClass::PageParam, PageClass::PageVar, PageClass::KovrinParam,
      PageClass::Errors, PageClass::JSPDir},
     true},
    {"link", {tagguid::kA, {{"HREF", "x"}}}, PageClass::Link, {PageClass::LinkParam}, false},
    {"anchor", {tagguid::kA, {{"NAME", "x"}}}, PageClass::Anchor, {}, false},
    {"radio input",
     {tagguid::kInput, {{"TYPE", "Radio"}}},
     PageClass::Input,
     {PageClass::BindRadioButton},
     true},
    {"text input", {tagguid::kInput, {{"TYPE", "text"}}}, PageClass::Input, {PageClass::Bind}, true},
    {"input without type", {tagguid::kInput}, PageClass::Input, {PageClass::Bind}, true},
    {"textarea", {tagguid::kTextArea}, PageClass::TextArea, {PageClass::Bind}, true},
    {"static text object",
     {tagguid::kObject, {{"CLASSID", "clsid:9999D662-0000-11D6-80CB-00065B012DCF"}}},
     PageClass::StaticText,
     {PageClass::Bind},
     true},
    {"ActiveX object", {tagguid::kObject, {{"CLASSID", "clsid:1"}}}, PageClass::ActiveX, {}, false},
    {"table", {tagguid::kTable}, PageClass::Table, {}, false},
};

// Binds AdditionalCase as the parameter type, one test for each row.
class AdditionalPagesTest : public ::testing::TestWithParam<AdditionalCase> {};

TEST_P(AdditionalPagesTest, AddsThePagesOfTheRowInOrder) {
    const AdditionalCase& c = GetParam();
    AdditionalPages pages = ChooseAdditionalPages(ContextOf(c.element), c.first);
    // Vector equality checks length, classes and order together, so an extra page fails as surely
    // as a missing one.
    EXPECT_EQ(pages.pages, c.expected) << c.what;
    EXPECT_EQ(pages.cacheServerPageData, c.caches) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rows, AdditionalPagesTest, ::testing::ValuesIn(kAdditionalCases));

// The first three contexts keep the page: no GUID, an ordinary tag, and an object with some other
// class ID. The rest lose it, among them a tag that is JSP only by its prefixed name and its
// target.
TEST(InlineStylesPage, LeftOutForPlaceholdersAndDirectivesOnly) {
    EXPECT_TRUE(HasInlineStylesPage(ContextOf({""})));
    EXPECT_TRUE(HasInlineStylesPage(ContextOf({tagguid::kTable})));
    EXPECT_TRUE(HasInlineStylesPage(ContextOf({tagguid::kObject, {{"CLASSID", "clsid:1"}}})));
    EXPECT_FALSE(HasInlineStylesPage(ContextOf({tagguid::kDirective})));
    EXPECT_FALSE(HasInlineStylesPage(ContextOf({"", {}, FALSE, FALSE, FALSE, FALSE, true, "c:out"})))
        << "a JSP tag has no styles of its own";
    EXPECT_FALSE(HasInlineStylesPage(
        ContextOf({tagguid::kObject, {{"CLASSID", "CLSID:9999d678-0000-11d6-80cb-00065b012dcf"}}})));
    // The static text class ID is in lower case here and still recognised. This check ignores
    // case, unlike the choice of the main page, which needs the exact spelling.
    EXPECT_FALSE(HasInlineStylesPage(
        ContextOf({tagguid::kObject, {{"CLASSID", "clsid:9999d662-0000-11d6-80cb-00065b012dcf"}}})));
}

// Every class of the page list builds a page: its own when written, else the
// generic page in its place; the JSP classes get none until their pages exist.
TEST(PageClassToBuild, EveryClassBuildsItsOwnPageOrTheGenericPage) {
    // The classes that may lack a page without falling back to Generic. A new JSP class whose page
    // is not yet written must be added here, or the loop expects the generic page for it.
    const PageClass kJspClasses[] = {PageClass::JSP, PageClass::JSPUnk, PageClass::JSPDir,
                                     PageClass::StaticText, PageClass::Redirect};
    // Walks the enumeration by number, so it relies on the values running from 0 without gaps and
    // on Count coming last. A class added before Count is then tested without further work.
    for (int i = 0; i < static_cast<int>(PageClass::Count); ++i) {
        auto chosen = static_cast<PageClass>(i);
        std::optional<PageClass> built = PageClassToBuild(chosen);
        const bool jsp =
            std::find(std::begin(kJspClasses), std::end(kJspClasses), chosen) != std::end(kJspClasses);
        // Once a JSP class has its page, this branch no longer applies to it and the general
        // checks below take over.
        if (jsp && !PageClassExists(chosen)) {
            EXPECT_FALSE(built) << i;
            continue;
        }
        ASSERT_TRUE(built) << i;
        // For a class without a page, say number 5, the result must be Generic; for a written one
        // it must be the class itself.
        EXPECT_EQ(*built, PageClassExists(chosen) ? chosen : PageClass::Generic) << i;
        std::unique_ptr<CHTMLTagPropertyPage> page = CreatePageOfClass(*built);
        ASSERT_NE(page, nullptr) << i;
        // Compares with the class that was built and not the one chosen, since the two differ
        // whenever the generic page steps in.
        EXPECT_TRUE(PageIsOfClass(page.get(), *built)) << i;
    }
}

// Scriptlets, expressions, declarations and JSP comments of the source view
// get no page at all: not the generic page, nor Inline Styles or Advanced.
TEST(MainPage, JspScriptingConstructsGetNoPage) {
    for (const char* tagName : {"%", "%=", "%!", "%--"}) {
        // The GUID is empty, so the tag name alone must identify the construct.
        PageSelectionContext context = ContextOf({""});
        context.tagName = tagName;
        EXPECT_FALSE(ChooseMainPage(context)) << tagName;
        EXPECT_FALSE(HasInlineStylesPage(context)) << tagName;
    }
    // The control case: also without a GUID, but with an ordinary name, and it does get a page.
    // The missing GUID is therefore not what suppresses the page above.
    PageSelectionContext element = ContextOf({""});
    element.tagName = "x-card";
    EXPECT_TRUE(ChooseMainPage(element));
}

} // namespace
