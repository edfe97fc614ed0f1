// Property sheets driven through the headless display: pages created when
// first shown, tabs, Apply following SetModified, the apply, OK and cancel
// notifications to every page whose window exists, the sheet messages, idle
// time, and tabs that cannot be activated.

#include "tests/support/WindowTestSupport.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/UserInput.h"

using namespace wndtest;
using mfc::Action;
using mfc::ControlRef;

namespace {

constexpr int IDC_FIELD = 1001;
// One log for all the pages, so that the order of calls across pages can be compared. Tests clear
// it to look at a single step.
std::vector<std::string> g_events;

mfc::DialogTemplate PageTemplate(int id, const char* caption, int cx = 180, int cy = 90) {
    auto t =
        Template({Label("&Field:", 7), Edit(IDC_FIELD, 7), Check(1002, "Flag", 25)}, cx, cy, caption, id);
    // Assigned and not added to, so the page is a child that starts disabled and hidden; bringing
    // it to the front is the sheet's job.
    t.style = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;
    return t;
}

// Each notification is logged before the base class handles it, so the log keeps the call even if
// the page then refuses or throws. The flags choose that behaviour and must be set before the step
// they affect.
class Page : public CPropertyPage {
public:
    Page(const mfc::DialogTemplate& t, std::string name) : CPropertyPage(t), m_name(std::move(name)) {}
    std::string m_name;
    CString field;
    int inits = 0;
    bool refuseLeave = false;
    bool refuseOK = false;
    bool throwOnInit = false;

    BOOL OnInitDialog() override {
        ++inits;
        g_events.push_back(m_name + ":init");
        BOOL r = CPropertyPage::OnInitDialog();
        // Throws after the base call, so the window and its controls already exist when loading
        // fails.
        if (throwOnInit) {
            AfxThrowResourceException();
        }
        return r;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_FIELD, field); }
    BOOL OnSetActive() override {
        g_events.push_back(m_name + ":setactive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        g_events.push_back(m_name + ":killactive");
        // A refusal skips the base call, which in MFC is the one that saves the controls into the
        // fields.
        return refuseLeave ? FALSE : CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        g_events.push_back(m_name + ":apply");
        // The base implementation calls OnOK, so Apply logs "apply" and then "ok" for a page.
        return CPropertyPage::OnApply();
    }
    void OnOK() override {
        g_events.push_back(m_name + ":ok");
        // Without the base call the page has not accepted, and the sheet has to stay open.
        if (!refuseOK) {
            CPropertyPage::OnOK();
        }
    }
    void OnReset() override {
        g_events.push_back(m_name + ":reset");
        CPropertyPage::OnReset();
    }
    // Typing in the field marks the page as changed, which is what enables the sheet's Apply
    // button.
    void OnFieldChange() { SetModified(TRUE); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Page, CPropertyPage)
ON_EN_CHANGE(IDC_FIELD, OnFieldChange)
END_MESSAGE_MAP()

// A tab control with a tab that cannot be selected, installed on the sheet's own.
class TabsWithDisabled : public CTabCtrl {
public:
    // No tab has index -1, so by default none is blocked.
    int disabled = -1;
    BOOL CanSelectItem(int nItem) const override {
        return nItem != disabled && CTabCtrl::CanSelectItem(nItem);
    }
};

class Sheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    int idle = 0;
    TabsWithDisabled tabs;
    int disabledTab = -1;
    BOOL OnInitDialog() override {
        BOOL r = CPropertySheet::OnInitDialog();
        // The tab control exists only after the base call. From here on its messages and the
        // CanSelectItem question go to this object.
        tabs.SubclassWindow(GetTabControl()->m_hWnd);
        // Copied at this point from the sheet's own field, which a test sets before DoModal.
        tabs.disabled = disabledTab;
        return r;
    }
    LRESULT OnKickIdle(WPARAM, LPARAM) {
        ++idle;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Sheet, CPropertySheet)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

Action TabAt(int index) {
    Action a;
    a.kind = Action::Kind::Tab;
    a.index = index;
    return a;
}
Action TabNamed(std::string caption) {
    Action a;
    a.kind = Action::Kind::Tab;
    a.text = std::move(caption);
    return a;
}
Action Type(int id, std::string text) {
    Action a;
    a.kind = Action::Kind::SetText;
    a.control = ControlRef::ById(id);
    a.text = std::move(text);
    return a;
}
Action Press(ControlRef::Kind kind) {
    Action a;
    a.kind = Action::Kind::Click;
    a.control.kind = kind;
    return a;
}

// Looks at the sheet while its loop runs, between two actions.
class ProbeSource : public mfc::ActionSource {
public:
    // Steps are functions and not ready actions, so they run when the loop asks for input, while
    // the sheet's windows exist.
    std::deque<std::function<std::optional<Action>()>> steps;
    std::optional<Action> NextAction() override {
        if (steps.empty()) {
            // An empty source means end of input, and the loop then closes the sheet with cancel.
            // Several tests end that way.
            return std::nullopt;
        }
        // Taken off the queue before it runs, so a loop started from inside a step would go on
        // with the next one.
        auto step = std::move(steps.front());
        steps.pop_front();
        return step();
    }
    void Then(Action a) {
        steps.push_back([a] { return a; });
    }
    // The look comes before its own action is returned, so it sees the effect of the action before
    // it. A check on the last action therefore needs one more step or has to wait until DoModal
    // returns.
    void Look(std::function<void()> look, Action a) {
        steps.push_back([look, a] {
            look();
            return a;
        });
    }
};

class PropertySheetTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_events.clear();
        // The order of adding gives the tab indexes: general 0, extra 1 and last 2.
        m_sheet.AddPage(&m_general);
        m_sheet.AddPage(&m_extra);
        m_sheet.AddPage(&m_last);
    }
    // The templates come before the pages built from them, and the sheet after the pages it is
    // given, so on destruction the sheet goes first.
    mfc::DialogTemplate m_t1 = PageTemplate(201, "General");
    // Larger than the other two pages, which the layout test uses.
    mfc::DialogTemplate m_t2 = PageTemplate(202, "&Extra", 220, 110);
    mfc::DialogTemplate m_t3 = PageTemplate(203, "Last");
    Page m_general{m_t1, "general"};
    Page m_extra{m_t2, "extra"};
    Page m_last{m_t3, "last"};
    Sheet m_sheet{"Properties"};
    ProbeSource m_source;
    mfc::HeadlessDisplay m_display{m_source};
    mfc::DisplayScope m_scope{m_display};

    // Looks up the button afresh on each call, since the sheet has a window only while its loop
    // runs.
    HWND Apply() const { return ::GetDlgItem(m_sheet.m_hWnd, ID_APPLY_NOW); }
};

TEST_F(PropertySheetTest, PagesAreCreatedWhenFirstShown) {
    m_source.Look(
        [&] {
            EXPECT_NE(m_general.m_hWnd, nullptr);
            EXPECT_EQ(m_extra.m_hWnd, nullptr);
            EXPECT_EQ(m_last.m_hWnd, nullptr);
            EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
        },
        TabNamed("extra"));
    // Runs after the tab named "extra" was chosen; the caption "&Extra" matches without its
    // ampersand and case.
    m_source.Look(
        [&] {
            EXPECT_NE(m_extra.m_hWnd, nullptr);
            EXPECT_TRUE(m_extra.IsWindowVisible());
            EXPECT_FALSE(m_general.IsWindowVisible());
            EXPECT_EQ(m_last.m_hWnd, nullptr);
        },
        TabAt(0));
    // Both steps are used up after the second tab change, so the end of input cancels the sheet.
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(m_general.inits, 1) << "a page is created once";
    EXPECT_EQ(m_extra.inits, 1);
    EXPECT_EQ(m_last.inits, 0);
    // Compares just the first six calls, up to leaving the second page; returning to the first
    // page and cancelling add more.
    EXPECT_EQ((std::vector<std::string>(g_events.begin(), g_events.begin() + 6)),
              (std::vector<std::string>{"general:init", "general:setactive", "general:killactive",
                                        "extra:init", "extra:setactive", "extra:killactive"}));
    EXPECT_EQ(m_general.m_hWnd, nullptr) << "the pages' windows go with the sheet's";
    EXPECT_EQ(m_extra.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, SetModifiedDrivesApplyAndApplyNotifiesEveryCreatedPage) {
    m_source.Look([&] { EXPECT_FALSE(::IsWindowEnabled(Apply())) << "Apply starts disabled"; },
                  Type(IDC_FIELD, "changed"));
    // The first page stays marked as changed after it is left, so Apply can be pressed from the
    // second page.
    m_source.Look([&] { EXPECT_TRUE(::IsWindowEnabled(Apply())); }, TabAt(1));
    // Clears the log right before Apply is pressed, so the next look finds that one step alone.
    m_source.Look([&] { g_events.clear(); }, Press(ControlRef::Kind::Apply));
    m_source.Look(
        [&] {
            // Just the active page is asked whether it may be left. Then the created pages are
            // told in tab order, the first one included although it is hidden.
            EXPECT_EQ(g_events, (std::vector<std::string>{"extra:killactive", "general:apply", "general:ok",
                                                          "extra:apply", "extra:ok"}))
                << "the page never shown is not told";
            EXPECT_FALSE(::IsWindowEnabled(Apply())) << "a successful Apply disables it again";
            // The text reached the field although its page was no longer active when Apply was
            // pressed.
            EXPECT_EQ(m_general.field, "changed");
            g_events.clear();
        },
        Press(ControlRef::Kind::OK));
    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    EXPECT_FALSE(m_display.Failure().has_value()) << m_display.Failure()->reason;
    // OK asks the active page too but sends "ok" without "apply".
    EXPECT_EQ(g_events, (std::vector<std::string>{"extra:killactive", "general:ok", "extra:ok"}));
    EXPECT_GT(m_sheet.idle, 3);
}

TEST_F(PropertySheetTest, PageRefusingOkKeepsTheSheetOpenAndCancelResetsTheCreatedPages) {
    m_extra.refuseOK = true;
    m_source.Then(TabAt(1));
    m_source.Then(Press(ControlRef::Kind::OK));
    // That this step runs at all shows the refused OK left the sheet open. Clearing the log leaves
    // just what Cancel does.
    m_source.Look([&] { g_events.clear(); }, Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    // The third page never had a window, so it has nothing to reset.
    EXPECT_EQ(g_events, (std::vector<std::string>{"general:reset", "extra:reset"}));
}

TEST_F(PropertySheetTest, PageRefusingToBeLeftKeepsItsTab) {
    m_general.refuseLeave = true;
    m_source.Then(TabAt(2));
    m_source.Look(
        [&] {
            EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
            // The tab control has to go back as well, or its highlighted tab would not match the
            // page shown.
            EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 0);
            EXPECT_EQ(m_last.m_hWnd, nullptr);
            // The page is asked on this path too, so code cannot get past a refusal that stops a
            // user.
            EXPECT_FALSE(m_sheet.SetActivePage(2));
        },
        Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(m_display.Failure().has_value()) << "a refusal by the page is not a script error";
}

TEST_F(PropertySheetTest, SheetMessagesTabControlAndCurrentPage) {
    m_source.Look(
        [&] {
            auto tab = reinterpret_cast<HWND>(m_sheet.SendMessage(PSM_GETTABCONTROL));
            EXPECT_EQ(tab, m_sheet.GetTabControl()->m_hWnd);
            EXPECT_EQ(::GetDlgCtrlID(tab), AFX_IDC_TAB_CONTROL);
            EXPECT_EQ(reinterpret_cast<HWND>(m_sheet.SendMessage(PSM_GETCURRENTPAGEHWND)), m_general.m_hWnd);
            // These are the Windows values: WM_USER is 1024, so 1024 + 116 is 1140 and 1024 + 118
            // is 0x0476, and tab messages start at 0x1300, so adding 6 gives 4870.
            EXPECT_EQ(PSM_GETTABCONTROL, 1140u);
            EXPECT_EQ(PSM_GETCURRENTPAGEHWND, 0x0476u);
            EXPECT_EQ(TCM_SETITEM, 4870u);

            // A writable array, because pszText does not take a pointer to constant text.
            char caption[] = "Renamed";
            TCITEM item;
            // The mask says which fields are valid, so the rest of the structure can stay unset.
            item.mask = TCIF_TEXT;
            item.pszText = caption;
            ::SendMessage(tab, TCM_SETITEM, 1, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(m_sheet.GetTabControl()->GetItemText(1), "Renamed");
        },
        TabNamed("Renamed"));
    m_source.Look(
        [&] {
            // The new name led to the second page, so captions are looked up in the tab control
            // and not in the page's template.
            EXPECT_EQ(reinterpret_cast<HWND>(m_sheet.SendMessage(PSM_GETCURRENTPAGEHWND)), m_extra.m_hWnd);
        },
        Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(m_display.Failure().has_value()) << m_display.Failure()->reason;
}

TEST_F(PropertySheetTest, DisabledTabCannotBeActivated) {
    m_sheet.disabledTab = 1;
    m_source.Then(TabAt(1));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    // Choosing a disabled tab is a script error that ends the sheet, unlike a page that refuses to
    // be left.
    ASSERT_TRUE(m_display.Failure().has_value());
    EXPECT_NE(m_display.Failure()->reason.find("disabled"), std::string::npos) << m_display.Failure()->reason;
    EXPECT_EQ(m_extra.inits, 0);
}

TEST_F(PropertySheetTest, ProgrammaticActivationHonoursDisabledTabsToo) {
    m_sheet.disabledTab = 2;
    m_source.Look(
        [&] {
            EXPECT_FALSE(m_sheet.SetActivePage(2));
            EXPECT_TRUE(m_sheet.SetActivePage(1));
            EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 1);
            // The key is pressed as the condition is evaluated, and the third argument holds Ctrl
            // down. From tab 1 the next is 2, which is disabled, so the selection wraps round to
            // 0.
            EXPECT_FALSE(mfc::PressKey(VK_TAB, false, true).ok && m_sheet.GetActiveIndex() == 2)
                << "Ctrl+Tab skips the disabled tab";
            EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
        },
        Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, ButtonsSitRightAlignedWithHelpHiddenUnlessAsked) {
    m_source.Look(
        [&] {
            CRect ok, cancel, apply;
            m_sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
            m_sheet.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
            m_sheet.GetDlgItem(ID_APPLY_NOW)->GetWindowRect(&apply);
            EXPECT_LT(ok.right, cancel.left);
            EXPECT_LT(cancel.right, apply.left);
            EXPECT_EQ(ok.top, apply.top);
            CRect client;
            m_sheet.GetClientRect(&client);
            // Converted only now, because the comparisons above need all the buttons in screen
            // coordinates while the margin is measured inside the client area.
            m_sheet.ScreenToClient(&apply);
            // 42 / 4 drops its fraction and gives 10 pixels.
            EXPECT_EQ(client.right - apply.right, 7 * 6 / 4) << "a margin of 7 dialog units";
            EXPECT_FALSE(m_sheet.GetDlgItem(IDHELP)->IsWindowVisible());
            EXPECT_EQ(m_sheet.GetWindowText(), "Properties");
            // The page area holds the largest page.
            CRect page;
            m_general.GetWindowRect(&page);
            // 220 * 6 / 4 is 330 pixels. The first page's own template would give 180 * 6 / 4, or
            // 270, so it was stretched to the width of the second.
            EXPECT_EQ(page.Width(), 220 * 6 / 4);
        },
        Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, FocusStartsOnTheFirstControlOfThePage) {
    // The focus goes into the page and not to the sheet's own buttons or tabs.
    m_source.Look([&] { EXPECT_EQ(::GetFocus(), ::GetDlgItem(m_general.m_hWnd, IDC_FIELD)); },
                  Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, PageThatThrowsWhileLoadingIsReportedAndTheSheetStaysOpen) {
    m_extra.throwOnInit = true;
    m_source.Then(TabAt(1));
    m_source.Look(
        [&] {
            // A failed ASSERT leaves just this function; the step still returns its action, so the
            // loop comes to an end either way.
            ASSERT_EQ(m_display.MessageBoxes().size(), 1u);
            EXPECT_NE(m_display.MessageBoxes()[0].text.find("could not be completed"), std::string::npos);
            // Compares the two with each other and not with a fixed index, because what matters is
            // that they agree.
            EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), m_sheet.GetActiveIndex())
                << "the tab stays in step";
        },
        Press(ControlRef::Kind::OK));
    EXPECT_EQ(m_sheet.DoModal(), IDOK);
}

TEST_F(PropertySheetTest, FirstPageThatThrowsStillOpensTheSheet) {
    // The exception comes while the sheet itself is being opened, before any action is read. The
    // sheet must still reach its loop and take the Cancel.
    m_general.throwOnInit = true;
    m_source.Then(Press(ControlRef::Kind::Cancel));
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(m_display.MessageBoxes().size(), 1u);
}

TEST_F(PropertySheetTest, SheetCanRunAgainAfterItClosed) {
    // No step is queued yet, so the first run cancels at once.
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    g_events.clear();
    m_source.Then(Press(ControlRef::Kind::OK));
    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    // One creation for each run: the windows of the first run are gone, so the page is set up
    // again.
    EXPECT_EQ(m_general.inits, 2);
    EXPECT_EQ(g_events.front(), "general:init");
}

} // namespace
