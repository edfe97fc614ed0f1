// The sheet as the editor sees it: its pages, title, buttons, the callbacks
// around writes (with the element-renamed rules of the design view), and a
// sheet without pages.

#include "framework/AdvancedPropPage.h"
#include "sheet/IDPropPage.h"
#include "tests/support/DesignSupport.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

// The control ID under which ButtonsOf finds the Apply button. OK and Cancel use the standard
// Windows IDs, Apply has none.
constexpr UINT kApply = 0x3021;

// A snapshot of the three buttons, taken while a sheet is open so that it can still be compared
// after that sheet is gone.
struct Buttons {
    bool okVisible, cancelVisible, applyVisible;
    CRect ok, cancel, apply;
};

// Reads hidden buttons too. They still exist as controls, so each pointer is used directly, and
// only the visibility flags tell which buttons belong to the set.
Buttons ButtonsOf(CHTMLTagPropertySheet& sheet) {
    Buttons b{};
    CWnd* ok = sheet.GetDlgItem(IDOK);
    CWnd* cancel = sheet.GetDlgItem(IDCANCEL);
    CWnd* apply = sheet.GetDlgItem(kApply);
    b.okVisible = ok->IsWindowVisible();
    b.cancelVisible = cancel->IsWindowVisible();
    b.applyVisible = apply->IsWindowVisible();
    // GetWindowRect gives screen coordinates. Comparing rectangles of different sheets therefore
    // relies on each sheet opening at the same place and size.
    ok->GetWindowRect(&b.ok);
    cancel->GetWindowRect(&b.cancel);
    apply->GetWindowRect(&b.apply);
    return b;
}

// Opens three sheets in turn with the button sets 7, 3 and 1 and compares where the buttons land.
// The full set supplies the three reference positions for the smaller ones.
TEST(Buttons, PlacedRightAlignedForEachSet) {
    Page page("<span>x</span>");
    Recorder recorder;
    // Declared outside the block because the script step fills it while the sheet is open, and the
    // checks run after the sheet has been destroyed.
    Buttons all{};
    {
        auto sheet = SourceSheet(page.Item("span"), recorder, 7);
        // The step has to run inside the script: visibility and position mean something only while
        // the sheet's window is up. SheetRun plays the script in its constructor, so the snapshot
        // is complete on the next line.
        SheetRun run(*sheet, {std::function<void()>([&] { all = ButtonsOf(*sheet); })});
    }
    EXPECT_TRUE(all.okVisible && all.cancelVisible && all.applyVisible);
    EXPECT_LT(all.ok.left, all.cancel.left);
    EXPECT_LT(all.cancel.left, all.apply.left);

    Buttons three{};
    {
        auto sheet = SourceSheet(page.Item("span"), recorder, 3);
        SheetRun run(*sheet, {std::function<void()>([&] { three = ButtonsOf(*sheet); })});
    }
    EXPECT_TRUE(three.okVisible && three.cancelVisible);
    EXPECT_FALSE(three.applyVisible);
    // Buttons fill the row from the right. Without Apply, Cancel moves into the position Apply had
    // and OK into the one Cancel had. Equal rectangles also mean equal button sizes.
    EXPECT_EQ(three.cancel, all.apply);
    EXPECT_EQ(three.ok, all.cancel);

    Buttons one{};
    {
        auto sheet = SourceSheet(page.Item("span"), recorder, 1);
        SheetRun run(*sheet, {std::function<void()>([&] { one = ButtonsOf(*sheet); })});
    }
    EXPECT_TRUE(one.okVisible);
    EXPECT_FALSE(one.cancelVisible || one.applyVisible);
    // With OK alone, it is the right-most button and so takes the position of Apply in the full
    // set.
    EXPECT_EQ(one.ok, all.apply);
}

// One row of the title table: a page source, the tag whose first element the sheet is opened on,
// and the name expected in the title.
struct TitleCase {
    const char* what;
    const char* page;
    const char* tag;
    const char* name; // the element's name in the title; null: an empty title
};

// GoogleTest finds this function through the namespace of TitleCase and prints the row's label in
// its output instead of raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.what;
}

// The title is the first page's caption, then the element's name.
const TitleCase kTitles[] = {
    {"radio input: ID before NAME", R"(<input type="Radio" id="r1" name="grp">)", "input", "r1"},
    {"radio input without ID: NAME", R"(<input type=radio name="grp">)", "input", "grp"},
    {"other input: NAME before ID", R"(<input type="text" id="t1" name="field">)", "input", "field"},
    {"NAME empty: ID", R"(<span name="" id="s1">x</span>)", "span", "s1"},
    {"no NAME and no ID", R"(<span>x</span>)", "span", ""},
    {"JSP closing placeholder",
     R"(<object classid="clsid:9999D678-0000-11D6-80CB-00065B012DCF" qxserver="JSP_CTL" qxjsptag="c:forEach" qxjspclosetag="END"></object>)",
     "object", nullptr},
};

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

// Builds the expected title from the caption the first page really has, so rewording a page's
// caption does not break the rows.
TEST_P(TitleTest, NamesThePageAndTheElement) {
    const TitleCase& c = GetParam();
    Page page(c.page);
    Recorder recorder;
    auto sheet =
        std::make_unique<CHTMLTagPropertySheet>(page.Item(c.tag), "/site/page.html", 7, nullptr, nullptr,
                                                nullptr, nullptr, FALSE, "", FALSE, TRUE, nullptr);
    CString title;
    CString caption;
    // Title and caption are copied while the sheet is open, because the comparison happens after
    // the run has ended.
    SheetRun run(*sheet, {std::function<void()>([&] {
        title = sheet->GetTitle();
        caption = sheet->GetPropertyPageList()->GetPage(0)->GetPageCaption();
    })});
    std::string expected;
    // A null name and an empty one differ. With a caption "Foo", the name "r1" gives "Foo r1
    // Properties", an empty name gives "Foo Properties", and null leaves the expected title empty,
    // without caption or suffix.
    if (c.name) {
        expected = static_cast<const char*>(caption);
        if (*c.name)
            expected += std::string(" ") + c.name;
        expected += " Properties";
    }
    EXPECT_EQ(std::string(title), expected) << c.what;
    // GetCaption is asked after the run, so the sheet must keep its title once it has closed.
    EXPECT_EQ(std::string(sheet->GetCaption()), expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleTest, ::testing::ValuesIn(kTitles));

// The same naming rule when the sheet starts from a design view element instead of a source item.
// TYPE is in capitals here and the ID r1 still wins over the NAME grp, so the radio test ignores
// case.
TEST(Title, DesignViewFindsTheElementsItem) {
    Page page(R"(<form><input type="RADIO" id="r1" name="grp"></form>)");
    DesignView design(page);
    CHTMLTagPropertySheet sheet(design.Element("input"), design.Document(), "/site/page.html", 7, nullptr,
                                nullptr, nullptr, nullptr, FALSE, nullptr);
    CString title;
    CString caption;
    SheetRun run(sheet, {std::function<void()>([&] {
                     title = sheet.GetTitle();
                     caption = sheet.GetPropertyPageList()->GetPage(0)->GetPageCaption();
                 })});
    EXPECT_EQ(std::string(title), std::string(caption) + " r1 Properties");
}

TEST(Pages, UnknownElementGetsTheGenericPageThenAdvanced) {
    Page page("<blink>x</blink>");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("blink"), recorder);
    CHTMLTagPropertyPageList* pages = sheet->GetPropertyPageList();
    // An ASSERT, because the next lines index the first and the last page and need two different
    // ones.
    ASSERT_GE(pages->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CIDPropPage*>(pages->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<CAdvancedPropPage*>(pages->GetPage(static_cast<int>(pages->GetCount()) - 1)),
              nullptr);
    EXPECT_TRUE(sheet->ItemHasPropertiesPage());
    // An element without a type name of its own is called by its tag name.
    EXPECT_STREQ(sheet->GetItemTypeName(), sheet->GetTagName());
}

// The placeholder selects no main page, and the sheet must then not add Advanced or another page
// on its own either: the count is zero, not one.
TEST(Pages, SheetWithoutAnyPageEndsAtOnceAsCancel) {
    Page page(R"(<object classid="clsid:9999D678-0000-11D6-80CB-00065B012DCF" qxserver="JSP_STD"></object>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("object"), recorder);
    EXPECT_EQ(sheet->GetPropertyPageList()->GetCount(), 0);
    EXPECT_FALSE(sheet->ItemHasPropertiesPage());
    // The script is empty, so no step presses a button and the result comes from the sheet itself.
    SheetRun run(*sheet, {});
    EXPECT_EQ(run.result, IDCANCEL);
}

// The destination is already set when the sheet has been constructed; no page has to be opened
// first.
TEST(Pages, LinkSetsTheDestinationFromItsHref) {
    Page page(R"(<a href="next.html">n</a>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("a"), recorder);
    EXPECT_STREQ(sheet->GetDestination(), "next.html");
}

// With null callbacks nobody can refuse a write or be told of it. The new ID must still reach the
// page text, and the document must count as modified.
TEST(Callbacks, WithoutCallbacksWritesProceedAndTheDocumentIsMarked) {
    Page page(R"(<span id="a">x</span>)");
    auto sheet =
        std::make_unique<CHTMLTagPropertySheet>(page.Item("span"), "/site/page.html", 7, nullptr, nullptr,
                                                nullptr, nullptr, FALSE, "", FALSE, FALSE, nullptr);
    SheetRun run(*sheet, {SetText(1020, "b"), OK()});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(page.Text(), R"(<span id="b">x</span>)");
    EXPECT_TRUE(page.Modified());
}

// Two renames come out of three passes. Apply reports i to j, the direct ApplyChanges finds
// nothing changed and adds none, and OK reports j to k.
TEST(Callbacks, ElementRenamedOnceForApplyAndNeverForOK) {
    Page page(R"(<p><span name="a" id="i">x</span></p>)");
    DesignView design(page);
    Recorder recorder;
    auto sheet = std::make_unique<CHTMLTagPropertySheet>(
        design.Element("span"), design.Document(), "/site/page.html", 7, nullptr, &Recorder::Saved,
        &Recorder::AboutToSave, &recorder, FALSE, &Recorder::Renamed);
    // The ID page edits ID: change it by Apply, apply again unchanged, then OK.
    SheetRun run(*sheet, {SetText(1020, "j"), Apply(), std::function<void()>([&] {
                              // Applies through the page itself, with nothing edited since the
                              // last Apply, so a rename recorded here would show up as an extra
                              // entry in the count below.
                              auto* page = sheet->GetPropertyPageList()->GetPage(0);
                              EXPECT_TRUE(page->ApplyChanges(TRUE));
                          }),
                          SetText(1020, "k"), OK()});
    // Stops the test before the entries are indexed if the count is wrong.
    ASSERT_EQ(recorder.renames.size(), 2u);
    EXPECT_EQ(recorder.renames[0].oldId, "i");
    EXPECT_EQ(recorder.renames[0].newId, "j");
    // NAME was not edited, yet a rename carries both pairs, so the old and the new name are equal
    // here.
    EXPECT_EQ(recorder.renames[0].oldName, "a");
    EXPECT_EQ(recorder.renames[0].newName, "a");
    // The OK write compares with what the Apply remembered.
    EXPECT_EQ(recorder.renames[1].oldId, "j");
    EXPECT_EQ(recorder.renames[1].newId, "k");
    EXPECT_EQ(page.Text(), R"(<p><span name="a" id="k">x</span></p>)");
}

// The counterpart of the Apply case: a write by OK reports i to j but leaves i as the remembered
// ID, so the next report starts from i again.
TEST(Callbacks, OKDoesNotUpdateTheRememberedNames) {
    Page page(R"(<p><span id="i">x</span></p>)");
    DesignView design(page);
    Recorder recorder;
    CHTMLTagPropertySheet sheet(design.Element("span"), design.Document(), "/site/page.html", 7, nullptr,
                                &Recorder::Saved, nullptr, &recorder, FALSE, &Recorder::Renamed);
    SheetRun run(sheet, {SetText(1020, "j"), OK()});
    ASSERT_EQ(recorder.renames.size(), 1u);
    // A further write after OK (as a page of the same sheet might make) still
    // compares with the names from before.
    sheet.Saved(FALSE);
    ASSERT_EQ(recorder.renames.size(), 2u);
    EXPECT_EQ(recorder.renames[1].oldId, "i");
}

} // namespace

namespace {

using namespace sheettest;

TEST(BadInput, FailingWriteEndsTheApplyWithAMessageAndIsNotReportedAsSaved) {
    Page page(R"(<span title="t">x</span>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    // Advanced is the last page, so its index follows from the count and stays right when pages
    // are added before it.
    int advanced = static_cast<int>(sheet->GetPropertyPageList()->GetCount()) - 1;
    // A name with a blank is no attribute name: the page refuses to write it.
    SheetRun run(*sheet, {Tab(advanced), Grid(1004, mfc::GridVerb::Edit, 1, 0, "bad name"),
                          Grid(1004, mfc::GridVerb::Edit, 1, 1, "v"), Apply()});
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_FALSE(run.Messages()[0].empty());
    EXPECT_EQ(run.result, IDCANCEL); // still open when the script ended
    // The about-to-save callback comes before the write and the saved callback only after it
    // succeeded. A failing write thus leaves one entry here and none in saved.
    EXPECT_EQ(recorder.aboutToSave, std::vector<int>{TRUE});
    EXPECT_TRUE(recorder.saved.empty());
    EXPECT_EQ(page.Text(), R"(<span title="t">x</span>)");
}

// Presses Help twice with a change of tab between, so the topic must be looked up at each press
// and not fixed when the sheet opens.
TEST(Help, ShowsTheActivePagesTopic) {
    Page page("<span>x</span>");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("span"), recorder);
    int advanced = static_cast<int>(sheet->GetPropertyPageList()->GetCount()) - 1;
    SheetRun run(*sheet,
                 {Press(mfc::ControlRef::Kind::Help), Tab(advanced), Press(mfc::ControlRef::Kind::Help)});
    ASSERT_EQ(run.display.HelpRequests().size(), 2u);
    EXPECT_EQ(run.display.HelpRequests()[0].topic, "{15636764-59A0-11D4-8642-00C04F7947C0}");
    EXPECT_EQ(run.display.HelpRequests()[1].topic, "{0D140A80-4EE9-11D1-984B-0060B01A9234}");
}

// Compares reference counts before and after two sheets have lived, one opened on the source item
// and one on the design element.
TEST(References, TheSheetReleasesEveryReferenceItTook) {
    Page page(R"(<p><span id="s">x</span></p>)");
    DesignView design(page);
    CComPtr<IQXHtmlItem> item = page.Item("span");
    CComPtr<IHTMLElement> element = design.Element("span");
    // AddRef followed by Release leaves the object as it was, and Release returns the count that
    // remains.
    auto count = [](IUnknown* object) {
        object->AddRef();
        return object->Release();
    };
    // The baselines include the references held by the smart pointers above, which stay alive to
    // the end of the test.
    ULONG itemRefs = count(item);
    ULONG elementRefs = count(element);
    ULONG documentRefs = count(design.Document());
    {
        Recorder recorder;
        auto source = SourceSheet(item, recorder);
        // Moving to the second tab brings another page into play, so references that page takes
        // are covered too.
        SheetRun run(*source, {Tab(1)});
        CHTMLTagPropertySheet designSheet(element, design.Document(), "/site/page.html", 7, nullptr, nullptr,
                                          nullptr, nullptr, FALSE, nullptr);
        SheetRun designRun(designSheet, {Tab(1)});
        EXPECT_NE(designSheet.GetIQXHtmlItemFromTrident(), nullptr);
        // Proves that the sheets do hold references while alive; otherwise the equal counts after
        // the block would say nothing.
        EXPECT_GT(count(item), itemRefs);
    }
    EXPECT_EQ(count(item), itemRefs);
    EXPECT_EQ(count(element), elementRefs);
    EXPECT_EQ(count(design.Document()), documentRefs);
}

TEST(ServerData, WithoutServerObjectsNamesAreFreeAndNothingTurnsServerScriptable) {
    Page page(R"(<a id="x" qxserverscriptable>a</a><input name="q" qxserverscriptable>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input"), recorder);
    UINT message = 0;
    // The name q is accepted although a server-scriptable input already has it.
    // IsUniqueCtrlNameValue, in the next test, refuses the same name.
    EXPECT_TRUE(sheet->IsValidCtrlNameValue("q", &message));
    // The setter has no effect here, which the getter confirms.
    sheet->SetServerScriptable(TRUE);
    EXPECT_FALSE(sheet->GetServerScriptable());
    EXPECT_EQ(sheet->RemoveServerPageObject(), E_FAIL);
}

// The link is taken by its ID x and not by its NAME n, while the input is taken by its NAME q. The
// input z is not server-scriptable, so its name stays free.
TEST(ServerData, ServerScriptableNamesAreTakenByNameOrByLinkID) {
    Page page(
        R"(<a id="x" name="n" qxserverscriptable>a</a><input name="q" qxserverscriptable><input name="z">)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input", 1), recorder);
    UINT message = 0;
    EXPECT_FALSE(sheet->IsUniqueCtrlNameValue("q", &message));
    EXPECT_EQ(message, 268u);
    message = 0;
    EXPECT_FALSE(sheet->IsUniqueCtrlNameValue("x", &message));
    EXPECT_EQ(message, 268u);
    EXPECT_TRUE(sheet->IsUniqueCtrlNameValue("n", &message));
    EXPECT_TRUE(sheet->IsUniqueCtrlNameValue("z", &message));
}

TEST(CurrentPage, TextAndTargetComeFromTheEditor) {
    Page page("<b>x</b>", "JSPTarget");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("b"), recorder);
    EXPECT_TRUE(sheet->IsJSPTarget());
    EXPECT_STREQ(sheet->GetTextOfCurrentPage(), "<b>x</b>");
    CComPtr<IQXHtmlTreeExpert> tree;
    CComPtr<IQXTagList> tags;
    EXPECT_EQ(sheet->GetTreeExpertOfCurrentPage(&tree, &tags), S_OK);
    EXPECT_NE(tree.Get(), nullptr);
    EXPECT_NE(tags.Get(), nullptr);
    EXPECT_NE(sheet->GetIQXTagList(), nullptr);
    // Changes the target while the sheet exists. The answer must follow, so the sheet may not keep
    // the first one, and the comparison is by exact case.
    tp::doc::HostContext::SetTargetType("jsptarget");
    EXPECT_FALSE(sheet->IsJSPTarget());
    sheet->DirtyDocument();
    EXPECT_TRUE(page.Modified());
}

} // namespace
