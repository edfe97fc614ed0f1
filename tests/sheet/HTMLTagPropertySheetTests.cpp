// The sheet as the editor sees it: its pages, title, buttons, the callbacks
// around writes (with the element-renamed rules of the design view), and a
// sheet without pages.

#include "framework/AdvancedPropPage.h"
#include "sheet/IDPropPage.h"
#include "tests/sheet/DesignSupport.h"
#include "tests/sheet/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

constexpr UINT kApply = 0x3021;

struct Buttons {
    bool okVisible, cancelVisible, applyVisible;
    CRect ok, cancel, apply;
};

Buttons ButtonsOf(CHTMLTagPropertySheet& sheet) {
    Buttons b{};
    CWnd* ok = sheet.GetDlgItem(IDOK);
    CWnd* cancel = sheet.GetDlgItem(IDCANCEL);
    CWnd* apply = sheet.GetDlgItem(kApply);
    b.okVisible = ok->IsWindowVisible();
    b.cancelVisible = cancel->IsWindowVisible();
    b.applyVisible = apply->IsWindowVisible();
    ok->GetWindowRect(&b.ok);
    cancel->GetWindowRect(&b.cancel);
    apply->GetWindowRect(&b.apply);
    return b;
}

TEST(Buttons, PlacedRightAlignedForEachSet) {
    Page page("<span>x</span>");
    Recorder recorder;
    Buttons all{};
    {
        auto sheet = SourceSheet(page.Item("span"), recorder, 7);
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
    EXPECT_EQ(three.cancel, all.apply);
    EXPECT_EQ(three.ok, all.cancel);

    Buttons one{};
    {
        auto sheet = SourceSheet(page.Item("span"), recorder, 1);
        SheetRun run(*sheet, {std::function<void()>([&] { one = ButtonsOf(*sheet); })});
    }
    EXPECT_TRUE(one.okVisible);
    EXPECT_FALSE(one.cancelVisible || one.applyVisible);
    EXPECT_EQ(one.ok, all.apply);
}

struct TitleCase {
    const char* what;
    const char* page;
    const char* tag;
    const char* expected;
};

// Elements without a page of their own get the generic page, whose caption is
// the tag name.
const TitleCase kTitles[] = {
    {"radio input: ID before NAME", R"(<input type="Radio" id="r1" name="grp">)", "input",
     "INPUT r1 Properties"},
    {"radio input without ID: NAME", R"(<input type=radio name="grp">)", "input", "INPUT grp Properties"},
    {"other input: NAME before ID", R"(<input type="text" id="t1" name="field">)", "input",
     "INPUT field Properties"},
    {"NAME empty: ID", R"(<span name="" id="s1">x</span>)", "span", "SPAN s1 Properties"},
    {"no NAME and no ID", R"(<span>x</span>)", "span", "SPAN Properties"},
    {"JSP closing placeholder",
     R"(<object classid="clsid:9999D678-0000-11D6-80CB-00065B012DCF" qxserver="JSP_CTL" qxjsptag="c:forEach" qxjspclosetag="END"></object>)",
     "object", ""},
};

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, NamesThePageAndTheElement) {
    const TitleCase& c = GetParam();
    Page page(c.page);
    Recorder recorder;
    auto sheet =
        std::make_unique<CHTMLTagPropertySheet>(page.Item(c.tag), "/site/page.html", 7, nullptr, nullptr,
                                                nullptr, nullptr, FALSE, "", FALSE, TRUE, nullptr);
    CString title;
    SheetRun run(*sheet, {std::function<void()>([&] { title = sheet->GetTitle(); })});
    EXPECT_STREQ(title, c.expected) << c.what;
    EXPECT_STREQ(sheet->GetCaption(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleTest, ::testing::ValuesIn(kTitles));

TEST(Pages, UnknownElementGetsTheGenericPageThenAdvanced) {
    Page page("<blink>x</blink>");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("blink"), recorder);
    CHTMLTagPropertyPageList* pages = sheet->GetPropertyPageList();
    ASSERT_GE(pages->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CIDPropPage*>(pages->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<CAdvancedPropPage*>(pages->GetPage(static_cast<int>(pages->GetCount()) - 1)),
              nullptr);
    EXPECT_TRUE(sheet->ItemHasPropertiesPage());
    EXPECT_STREQ(sheet->GetItemTypeName(), sheet->GetTagName());
}

TEST(Pages, SheetWithoutAnyPageEndsAtOnceAsCancel) {
    Page page(R"(<object classid="clsid:9999D678-0000-11D6-80CB-00065B012DCF" qxserver="JSP_STD"></object>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("object"), recorder);
    EXPECT_EQ(sheet->GetPropertyPageList()->GetCount(), 0);
    EXPECT_FALSE(sheet->ItemHasPropertiesPage());
    SheetRun run(*sheet, {});
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST(Pages, LinkSetsTheDestinationFromItsHref) {
    Page page(R"(<a href="next.html">n</a>)");
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("a"), recorder);
    EXPECT_STREQ(sheet->GetDestination(), "next.html");
}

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

TEST(Callbacks, ElementRenamedOnceForApplyAndNeverForOK) {
    Page page(R"(<p><input name="a" id="i"></p>)");
    DesignView design(page);
    Recorder recorder;
    auto sheet = std::make_unique<CHTMLTagPropertySheet>(
        design.Element("input"), design.Document(), "/site/page.html", 7, nullptr, &Recorder::Saved,
        &Recorder::AboutToSave, &recorder, FALSE, &Recorder::Renamed);
    // The ID page edits ID: change it by Apply, apply again unchanged, then OK.
    SheetRun run(*sheet, {SetText(1020, "j"), Apply(), std::function<void()>([&] {
                              auto* page = sheet->GetPropertyPageList()->GetPage(0);
                              EXPECT_TRUE(page->ApplyChanges(TRUE));
                          }),
                          SetText(1020, "k"), OK()});
    ASSERT_EQ(recorder.renames.size(), 2u);
    EXPECT_EQ(recorder.renames[0].oldId, "i");
    EXPECT_EQ(recorder.renames[0].newId, "j");
    EXPECT_EQ(recorder.renames[0].oldName, "a");
    EXPECT_EQ(recorder.renames[0].newName, "a");
    // The OK write compares with what the Apply remembered.
    EXPECT_EQ(recorder.renames[1].oldId, "j");
    EXPECT_EQ(recorder.renames[1].newId, "k");
    EXPECT_EQ(page.Text(), R"(<p><input name="a" id="k"></p>)");
}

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
