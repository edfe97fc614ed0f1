// The server-scriptable and form-control page bases, driven as a user would:
// the box, the name rules and the generated default name, on pages with and
// without a server page object.

#include "res/resource.h"
#include "res/server.h"
#include "server/HTMLFormControlPropertyPage.h"
#include "tests/support/SheetTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

// A form-control page of the tests' own: the two inherited controls on a
// template built in code, and a count of the page-level clicks of the box.
class TestFormPage : public CHTMLFormControlPropertyPage {
public:
    // The template is a member, so it does not exist yet while the base constructor runs. The base
    // therefore gets zeros, and the template is filled and set in the body.
    TestFormPage() : CHTMLFormControlPropertyPage(0, 0) {
        m_template.caption = "Form";
        m_template.style = WS_CHILD | WS_CAPTION;
        m_template.cx = 200;
        m_template.cy = 60;
        // The two control IDs must be these, since they are the ones the inherited name and box
        // members are tied to. The label has no part in the tests.
        m_template.items = {wndtest::Label("&Name:", 5), wndtest::Edit(IDC_SERVER_NAME, 5),
                            wndtest::Check(IDC_SERVER_SCRIPTABLE, "Server Side Scriptable", 25)};
        // Passes a pointer to the member, which therefore has to live as long as the page does.
        SetTemplate(&m_template);
    }
    GUID GetPageHelpGUID() override { return GUID_NULL; }
    // Supplies the prefix for generated names. On the test page it yields names such as sle_2.
    UINT GetDefaultNameID() override { return IDS_PREFIX_TEXT; }

    // These three read the live controls, so they are called from a script step while the sheet is
    // open and not after the run.
    bool Checked() { return m_ctrlServerScriptable.GetCheck() == BST_CHECKED; }
    bool BoxEnabled() { return m_ctrlServerScriptable.IsWindowEnabled(); }
    CString Name() {
        CString name;
        m_ctrlName.GetWindowText(name);
        return name;
    }
    int pageClicks = 0;

protected:
    // Just counts. The work of the box is done by the inherited page, and the tests expect both to
    // happen on one click.
    void OnServerScriptableClicked() { ++pageClicks; }

private:
    mfc::DialogTemplate m_template;
    DECLARE_MESSAGE_MAP()
};

// Naming the base class here chains to its map, so messages this page does not handle still reach
// the inherited handlers.
BEGIN_MESSAGE_MAP(TestFormPage, CHTMLFormControlPropertyPage)
ON_BN_CLICKED(IDC_SERVER_SCRIPTABLE, OnServerScriptableClicked)
END_MESSAGE_MAP()

mfc::Action Check(int id, mfc::CheckState state) {
    // Builds a script step that puts the box into the given state, addressed by its control ID.
    mfc::Action a;
    a.kind = mfc::Action::Kind::Check;
    a.control = mfc::ControlRef::ById(id);
    a.check = state;
    return a;
}

// A page whose BODY makes it a server page, with a page variable and a
// server-scriptable text field already named sle_1.
constexpr const char* kServerPage = R"(<body QXSSEVTMODEL QXPARAMS="QX1|V,total,0,page,,NONE">)"
                                    R"(<input name="sle_1" qxserverscriptable><input id="it"></body>)";

// Holds copies taken after the run, so a test can examine them once the page and the sheet are
// gone.
struct FormRun {
    std::string text;
    std::vector<std::string> messages;
    int result;
};

// Runs the given steps on one INPUT of the page and then presses OK. The item counts from 0, so
// the default 1 is the second INPUT, which on kServerPage is the one with id "it".
FormRun RunForm(const char* pageText, const std::vector<Step>& steps, BOOL forCreate = FALSE, int item = 1,
                std::function<void(TestFormPage&)> check = {}) {
    Page page(pageText);
    Recorder recorder;
    auto sheet = SourceSheet(page.Item("input", item), recorder, 7, forCreate);
    sheet->CacheServerPageData();
    auto* form = new TestFormPage();
    sheet->AddPage(form);
    // The form's tab is selected first, so that its controls are there for the steps that follow.
    std::vector<Step> all{TabOf(*sheet, form)};
    all.insert(all.end(), steps.begin(), steps.end());
    // The check goes after the caller's steps and before OK, while the controls still hold what
    // the user would see. Capturing it by reference is fine because the script is run before this
    // function returns.
    if (check)
        all.push_back(std::function<void()>([&check, form] { check(*form); }));
    all.push_back(OK());
    // The script runs to its end in this constructor, so the page text read on the next line is
    // the text after OK.
    SheetRun run(*sheet, all);
    return {page.Text(), run.Messages(), run.result};
}

TEST(FormControlPage, WithoutServerObjectsTheBoxIsDisabledAndTheFlagStays) {
    const char* text = R"(<body><input name="NAME" qxserverscriptable></body>)";
    // Starts as true so that a check which did not run would fail the test too.
    bool enabled = true;
    FormRun run = RunForm(text, {}, FALSE, 0, [&](TestFormPage& form) { enabled = form.BoxEnabled(); });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(text, run.text) << "OK changes nothing, the name is not checked";
    EXPECT_TRUE(run.messages.empty());
}

TEST(FormControlPage, NameRulesOfAServerScriptableElement) {
    struct Case {
        const char* name;
        const char* message; // "" when OK goes through
    } cases[] = {
        {"", "The 'name' attribute is required in the Server Side Scriptable mode."},
        {"name", "The value of the 'name' attribute of the HTML element can not use attribute names\nPlease "
                 "enter another name."},
        {"total", "The name you specified is not unique on this page.\nPlease enter a unique name."},
        {"sle_1", "The name you specified is not unique on this page.\nPlease enter a unique name."},
        {"fresh", ""},
    };
    // "total" collides with the page variable in QXPARAMS and "sle_1" with the other INPUT, so
    // both kinds of name have to be searched. Each row starts from a new page and is not affected
    // by the one before.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<Step> steps{SetText(IDC_SERVER_NAME, row.name),
                                Check(IDC_SERVER_SCRIPTABLE, mfc::CheckState::On)};
        FormRun run = RunForm(kServerPage, steps);
        // An empty message marks the row that must pass. For the others the first message is
        // compared, and the page text must be unchanged.
        if (*row.message) {
            ASSERT_FALSE(run.messages.empty());
            EXPECT_EQ(row.message, run.messages[0]);
            EXPECT_EQ(kServerPage, run.text) << "a refused OK writes nothing";
        } else {
            EXPECT_TRUE(run.messages.empty());
            EXPECT_EQ(
                R"(<body QXSSEVTMODEL QXPARAMS="QX1|V,total,0,page,,NONE">)"
                R"(<input name="sle_1" qxserverscriptable><input id="it" qxserverscriptable name="fresh"></body>)",
                run.text);
        }
    }
}

TEST(FormControlPage, TheBoxTurnsAControlServerSideAndBack) {
    const char* scriptable = R"(<body qxssevtmodel="TRUE"><input name="q" qxserverscriptable></body>)";
    // Both start with the value that would fail, so the expectations below also prove that the
    // check ran.
    int clicks = 0;
    bool initial = true;
    FormRun off = RunForm(scriptable, {Check(IDC_SERVER_SCRIPTABLE, mfc::CheckState::Off)}, FALSE, 0,
                          [&](TestFormPage& form) {
                              clicks = form.pageClicks;
                              initial = form.IsNewlyServerScriptable();
                          });
    EXPECT_EQ(R"(<body qxssevtmodel="TRUE"><input name="q"></body>)", off.text);
    EXPECT_EQ(1, clicks) << "the page's own handler of the box runs";
    // The element already had the flag when the sheet opened, so it does not count as newly
    // scriptable. The second half goes from off to on and expects true.
    EXPECT_FALSE(initial);

    const char* plain = R"(<body qxssevtmodel="TRUE"><input name="q"></body>)";
    bool newly = false;
    FormRun on = RunForm(plain, {Check(IDC_SERVER_SCRIPTABLE, mfc::CheckState::On)}, FALSE, 0,
                         [&](TestFormPage& form) { newly = form.IsNewlyServerScriptable(); });
    EXPECT_TRUE(newly);
    EXPECT_EQ(R"(<body qxssevtmodel="TRUE"><input name="q" qxserverscriptable></body>)", on.text);
}

// No step types a name or touches the box; both values come from opening the sheet for a new
// element. sle_1 is taken by the first INPUT, so counting moves on to sle_2, and OK writes the
// flag and the name.
TEST(FormControlPage, ANewControlOnAServerPageGetsTheNextFreeName) {
    CString name;
    bool checked = false;
    FormRun run = RunForm(kServerPage, {}, TRUE, 1, [&](TestFormPage& form) {
        name = form.Name();
        checked = form.Checked();
    });
    EXPECT_STREQ("sle_2", name);
    EXPECT_TRUE(checked) << "a created element starts server-scriptable";
    EXPECT_EQ(
        R"(<body QXSSEVTMODEL QXPARAMS="QX1|V,total,0,page,,NONE">)"
        R"(<input name="sle_1" qxserverscriptable><input id="it" qxserverscriptable name="sle_2"></body>)",
        run.text);
}

// A sheet on which no name is ever free: counting must stop.
class NoFreeNameSheet : public CHTMLTagPropertySheet {
public:
    using CHTMLTagPropertySheet::CHTMLTagPropertySheet;
    // Refuses each candidate and counts the request, so asked ends up as the number of names
    // tried. The message ID is set as well, as a refusal is expected to give one.
    BOOL IsValidCtrlNameValue(const CString&, UINT* pMsgId) override {
        ++asked;
        *pMsgId = IDS_NAME_NOT_UNIQUE;
        return FALSE;
    }
    long asked = 0;
};

TEST(FormControlPage, DefaultNameCountingStopsAtItsBound) {
    Page page(kServerPage);
    Recorder recorder;
    // Built directly because the override has to be on the sheet itself, which the SourceSheet
    // helper does not allow for.
    NoFreeNameSheet sheet(page.Item("input", 1), "/site/page.html", 7, nullptr, &Recorder::Saved,
                          &Recorder::AboutToSave, &recorder, TRUE, "", FALSE, FALSE, nullptr);
    auto* form = new TestFormPage();
    sheet.AddPage(form);
    // A value that is not empty, so that the last expectation proves the name was read and found
    // blank.
    CString name = "unset";
    long formPages = 0;
    // The script has no OK step, since only the state after opening matters. The form pages are
    // counted at run time because the sheet brings pages of its own; with two of them, asked must
    // be twice the bound.
    SheetRun run(sheet, {TabOf(sheet, form), std::function<void()>([&] {
                             name = form->Name();
                             for (int i = 0; i < sheet.GetPageCount(); ++i)
                                 formPages +=
                                     dynamic_cast<CHTMLFormControlPropertyPage*>(sheet.GetPage(i)) ? 1 : 0;
                         })});
    // Each form-control page of the sheet (the element's own and the test's) counts to the bound.
    EXPECT_EQ(formPages * CHTMLFormControlPropertyPage::kMaxDefaultNameCandidates, sheet.asked);
    // Reaching the bound leaves the name blank; the last refused candidate is not kept.
    EXPECT_TRUE(name.IsEmpty());
}

} // namespace
