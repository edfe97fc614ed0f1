// The page base: what an Apply or OK does with validation, the required-value
// question, the editor's about-to-save answer and reloading; and where the focus
// goes when a page opens.

#include "res/resource.h"
#include "tests/support/SheetTestSupport.h"
#include "tests/support/TestPage.h"

#include <gtest/gtest.h>

namespace {

using namespace sheettest;

// Both attributes have a value, so a test that edits one field also shows that the other is kept.
// Tests that expect no write compare the page with this same text.
constexpr const char kSpan[] = R"(<p><span width="5" height="6">x</span></p>)";

// Sets up a page, its recorder and a sheet with one extra test page. Members are destroyed in
// reverse order, so the sheet goes before the page and the recorder it was built from; keep the
// declarations in this order.
struct Fixture {
    Page page{kSpan};
    Recorder recorder;
    std::unique_ptr<CHTMLTagPropertySheet> sheet;
    // A plain pointer the fixture does not delete; the tests reach the page's controls and
    // counters through it.
    TestPage* test = nullptr;

    // forCreate is handed to the sheet and decides whether unchanged values are validated too;
    // firstDisabled is handed to the test page.
    explicit Fixture(BOOL forCreate = FALSE, bool firstDisabled = false) {
        sheet = SourceSheet(page.Item("span"), recorder, 7, forCreate);
        test = new TestPage(firstDisabled);
        sheet->AddPage(test);
    }
    // The index is looked up rather than fixed, because the sheet has other pages besides this
    // one.
    mfc::Action TestTab() const { return Tab(sheet->GetPropertyPageList()->IndexOf(test)); }
};

TEST(ApplyChanges, UnchangedPageWritesAndAsksNothing) {
    Fixture f;
    // Starts as the opposite of the expected value, so the check fails if the step that reads the
    // button does not run.
    BOOL applyEnabled = TRUE;
    SheetRun run(*f.sheet, {f.TestTab(), std::function<void()>([&] {
                                applyEnabled = f.sheet->GetDlgItem(0x3021)->IsWindowEnabled();
                                // Called directly, on top of the OK that follows: with nothing
                                // changed it still has to report success, and neither of the two
                                // may call the editor.
                                EXPECT_TRUE(f.test->ApplyChanges(TRUE));
                            }),
                            OK()});
    EXPECT_FALSE(applyEnabled);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_TRUE(f.recorder.aboutToSave.empty());
    EXPECT_TRUE(f.recorder.saved.empty());
    EXPECT_FALSE(f.page.Modified());
    EXPECT_EQ(f.page.Text(), kSpan);
}

// After Apply there are two more chances to write, the direct ApplyChanges call and the final OK.
// One entry in each recorder list shows that neither used them.
TEST(ApplyChanges, ApplyWritesOnceAndASecondApplyNothing) {
    Fixture f;
    BOOL applyEnabled = TRUE;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, "7"), Apply(), std::function<void()>([&] {
                                applyEnabled = f.sheet->GetDlgItem(0x3021)->IsWindowEnabled();
                                EXPECT_TRUE(f.test->ApplyChanges(TRUE));
                            }),
                            OK()});
    EXPECT_FALSE(applyEnabled);
    EXPECT_EQ(f.page.Text(), R"(<p><span width="7" height="6">x</span></p>)");
    EXPECT_EQ(f.recorder.aboutToSave, std::vector<int>{TRUE});
    EXPECT_EQ(f.recorder.saved, std::vector<int>{TRUE});
}

// The recorded flag tells the two ways apart: Apply passes TRUE, as in the test above, and OK
// passes FALSE.
TEST(ApplyChanges, OKAfterAnEditWritesWithTheOKFlag) {
    Fixture f;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kSecondEdit, "60"), OK()});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(f.page.Text(), R"(<p><span width="5" height="60">x</span></p>)");
    EXPECT_EQ(f.recorder.saved, std::vector<int>{FALSE});
}

TEST(ApplyChanges, RefusedByTheEditorWritesNothingAndStaysOpen) {
    Fixture f;
    // Makes the editor answer no when it is asked before the save. The question is still recorded,
    // but the saved list stays empty and the sheet does not close.
    f.recorder.refuse = true;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, "7"), OK()});
    EXPECT_EQ(run.result, IDCANCEL); // the script ended with the sheet open
    EXPECT_EQ(f.recorder.aboutToSave, std::vector<int>{FALSE});
    EXPECT_TRUE(f.recorder.saved.empty());
    EXPECT_EQ(f.page.Text(), kSpan);
}

TEST(ApplyChanges, InvalidChangedValueStopsWithItsMessage) {
    Fixture f;
    // The refusal is a string resource id whose text becomes the message. It is shown unformatted,
    // so the test expects the literal %s in it.
    f.test->first.refusal = IDS_PROPERTIES_TITLE;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, "bad"), OK()});
    EXPECT_EQ(run.result, IDCANCEL);
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "%s Properties");
    EXPECT_EQ(f.page.Text(), kSpan);
}

// The same untouched but refused value is tried on two sheets. For an existing element OK goes
// through without a message; when creating, the value is validated anyway and the sheet stays
// open.
TEST(ApplyChanges, UnchangedInvalidValueIsCheckedOnlyWhenCreating) {
    {
        // Each half has its own block, so the first sheet and page are destroyed before the second
        // ones are made.
        Fixture f(FALSE);
        f.test->first.refusal = IDS_PROPERTIES_TITLE;
        SheetRun run(*f.sheet, {f.TestTab(), OK()});
        EXPECT_EQ(run.result, IDOK);
        EXPECT_TRUE(run.Messages().empty());
    }
    {
        Fixture f(TRUE);
        f.test->first.refusal = IDS_PROPERTIES_TITLE;
        SheetRun run(*f.sheet, {f.TestTab(), OK()});
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.Messages().size(), 1u);
        // The ID page before it was written (unchanged); this page wrote nothing.
        EXPECT_EQ(f.page.Text(), kSpan);
    }
}

// Yes means the user wants to fill in the value, so the save is dropped as a whole: the sheet
// stays open, the focus goes to the empty edit, and the height typed as 9 is not written either.
TEST(ApplyChanges, RequiredValueLeftEmptyAsksAndYesGoesBack) {
    Fixture f;
    f.test->first.SetRequiresValue(TRUE);
    CWnd* focused = nullptr;
    // The answer is queued before OK because the question comes up while the OK step is still
    // being handled.
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, ""), SetText(kSecondEdit, "9"), Answer(IDYES),
                            OK(), std::function<void()>([&] { focused = CWnd::GetFocus(); })});
    ASSERT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "Attribute WIDTH has no value. Do you want to give it one?");
    EXPECT_EQ(run.display.MessageBoxes()[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(focused, &f.test->first);
    EXPECT_EQ(f.page.Text(), kSpan);
}

// No accepts the empty value: width is removed, the other change is written as height="9", and the
// sheet closes.
TEST(ApplyChanges, RequiredValueAnsweredNoWritesTheRest) {
    Fixture f;
    f.test->first.SetRequiresValue(TRUE);
    SheetRun run(*f.sheet,
                 {f.TestTab(), SetText(kFirstEdit, ""), SetText(kSecondEdit, "9"), Answer(IDNO), OK()});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(f.page.Text(), R"(<p><span height="9">x</span></p>)");
}

// The value typed with blanks is written trimmed, and the reload after Apply puts 8 back into the
// edit. Field and element then agree, so the final OK finds no change and the callback has run
// just once.
TEST(ApplyChanges, AfterApplyTheControlsHoldWhatTheElementHolds) {
    Fixture f;
    CString shown;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, "  8 "), Apply(),
                            std::function<void()>([&] { f.test->first.GetWindowText(shown); }), OK()});
    EXPECT_STREQ(shown, "8");
    EXPECT_EQ(f.recorder.saved, std::vector<int>{TRUE});
}

// The button depends on comparing the current text with the loaded one, not on whether anything
// was typed: 77 enables it, and going back to 5 disables it again.
TEST(ApplyButton, FollowsTheControlsWhenTheLoopIsIdle) {
    Fixture f;
    // Both flags start as the opposite of what is expected, so a step that is skipped cannot pass.
    BOOL afterTyping = FALSE;
    BOOL afterUndo = TRUE;
    SheetRun run(*f.sheet, {f.TestTab(), SetText(kFirstEdit, "77"), std::function<void()>([&] {
                                afterTyping = f.sheet->GetDlgItem(0x3021)->IsWindowEnabled();
                            }),
                            SetText(kFirstEdit, "5"), std::function<void()>([&] {
                                afterUndo = f.sheet->GetDlgItem(0x3021)->IsWindowEnabled();
                            })});
    EXPECT_TRUE(afterTyping);
    EXPECT_FALSE(afterUndo);
}

// Filling the edits raises change notifications as well. The page counts those in
// changesWhileLoading and the user's own in changes, so one edit gives exactly one however often
// the page loads.
TEST(Loading, ChangeNotificationsOfTheLoadAreMarkedAsLoading) {
    Fixture f;
    // Minus one is no possible count, so the check for 0 also proves that the step ran.
    int afterLoad = -1;
    SheetRun run(*f.sheet, {f.TestTab(), std::function<void()>([&] { afterLoad = f.test->changes; }),
                            SetText(kFirstEdit, "9"), Apply(), OK()});
    EXPECT_EQ(afterLoad, 0);
    // The load and the reload after Apply; the user's typing once.
    EXPECT_GE(f.test->changesWhileLoading, 1);
    EXPECT_EQ(f.test->changes, 1);
}

TEST(OnSetActive, FocusSkipsADisabledFirstTabStop) {
    // The second argument creates the page with its first edit disabled, so the focus has to land
    // on the next edit when the tab opens.
    Fixture f(FALSE, true);
    CWnd* focused = nullptr;
    SheetRun run(*f.sheet, {f.TestTab(), std::function<void()>([&] { focused = CWnd::GetFocus(); })});
    EXPECT_EQ(focused, &f.test->second);
}

TEST(SetPageCaption, RenamesTheTab) {
    Fixture f;
    CString tab;
    // The caption is set and read back in the same step, while the tab control exists.
    SheetRun run(*f.sheet, {f.TestTab(), std::function<void()>([&] {
                                f.test->SetPageCaption("Renamed");
                                tab = f.sheet->GetTabControl()->GetItemText(
                                    f.sheet->GetPropertyPageList()->IndexOf(f.test));
                            })});
    EXPECT_STREQ(tab, "Renamed");
}

} // namespace
