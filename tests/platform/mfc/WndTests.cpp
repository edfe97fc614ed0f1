// The window model's core: checked handles, ownership and destruction order,
// z-order and tab order, focus notifications, geometry, message maps and
// reflected notifications, posted messages.

#include "tests/support/WindowTestSupport.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Static.h"

#include <algorithm>

using namespace wndtest;

namespace {

// One log for all LoggingWnd objects, so that entries from several windows fall into a single
// sequence and a test can compare their order across windows.
std::vector<std::string> g_log;

// A window that logs its life and its focus messages.
class LoggingWnd : public CWnd {
public:
    explicit LoggingWnd(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    bool m_deleteSelf = false;

protected:
    // Each case only logs and then breaks, so every message still reaches CWnd::WindowProc.
    // Logging comes first, which puts the entry ahead of anything the base class does in response
    // to the message.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_DESTROY:
            g_log.push_back(m_name + ":destroy");
            break;
        case WM_NCDESTROY:
            g_log.push_back(m_name + ":ncdestroy");
            break;
        case WM_SETFOCUS:
            g_log.push_back(m_name + ":setfocus");
            break;
        case WM_KILLFOCUS:
            g_log.push_back(m_name + ":killfocus");
            break;
        case WM_SIZE:
            // WM_SIZE packs the new client width in the low word of lParam and the height in the
            // high word, so a 60 by 15 client area is logged as "size 60x15".
            g_log.push_back(m_name + ":size " + std::to_string(LOWORD(static_cast<DWORD_PTR>(lParam))) + "x" +
                            std::to_string(HIWORD(static_cast<DWORD_PTR>(lParam))));
            break;
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Only logs. The LoggingWnd objects in these tests are locals, so deleting the object here, as
    // self-owning MFC windows do, would free memory that was never allocated on the heap.
    void PostNcDestroy() override { g_log.push_back(m_name + ":postncdestroy"); }
};

CRect R(int l, int t, int r, int b) {
    return CRect(l, t, r, b);
}

class WndTest : public ModelTest {
protected:
    // The log is a global and outlives each test, so it is emptied here to keep one test's entries
    // out of the next.
    void SetUp() override {
        ModelTest::SetUp();
        g_log.clear();
    }
};

TEST_F(WndTest, DestroyedWindowIsUnreachableThroughItsStaleHandle) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "top", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, R(0, 0, 10, 10), &parent, 5));
    // The handle has to be copied before DestroyWindow, because the object's own m_hWnd is null
    // afterwards.
    HWND stale = edit.m_hWnd;
    ASSERT_TRUE(edit.DestroyWindow());

    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(stale));
    EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
    // Sending to a dead handle answers 0 instead of failing loudly, while posting to it reports
    // FALSE.
    EXPECT_EQ(::SendMessage(stale, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(::PostMessage(stale, WM_USER, 0, 0));
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 5), nullptr);

    // The slot is reused by the next window, but the old handle still answers nothing.
    CEdit next;
    ASSERT_TRUE(next.Create(WS_VISIBLE, R(0, 0, 10, 10), &parent, 6));
    // If the handle value were repeated, code still holding the old one would silently reach an
    // unrelated window.
    EXPECT_NE(next.m_hWnd, stale);
    EXPECT_FALSE(::IsWindow(stale));
    parent.DestroyWindow();
}

TEST_F(WndTest, ParentOwnsChildrenAndDestroysThemInOrder) {
    LoggingWnd parent("parent"), first("first"), second("second"), grandchild("grandchild");
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(first.Create("STATIC", "", WS_VISIBLE, R(0, 0, 10, 10), &parent, 1));
    // A dialog-class window in the middle gives the tree a second level, so the order is checked
    // for nesting as well as for siblings.
    ASSERT_TRUE(second.Create("#32770", "", WS_VISIBLE, R(0, 0, 10, 10), &parent, 2));
    ASSERT_TRUE(grandchild.Create("EDIT", "", WS_VISIBLE, R(0, 0, 10, 10), &second, 3));
    // Drops whatever creation logged, so the comparison below covers the teardown alone.
    g_log.clear();

    parent.DestroyWindow();

    // A window gets WM_DESTROY before its children do and WM_NCDESTROY after they are gone:
    // second:destroy precedes the grandchild's three entries and second:ncdestroy follows them.
    // Siblings go in creation order, and PostNcDestroy comes straight after each window's own
    // WM_NCDESTROY.
    const std::vector<std::string> expected = {
        "parent:destroy",   "first:destroy",        "first:ncdestroy",      "first:postncdestroy",
        "second:destroy",   "grandchild:destroy",   "grandchild:ncdestroy", "grandchild:postncdestroy",
        "second:ncdestroy", "second:postncdestroy", "parent:ncdestroy",     "parent:postncdestroy"};
    std::vector<std::string> lifeOnly;
    // The substring "destroy" also occurs in "ncdestroy" and "postncdestroy", so all three stages
    // are kept while size and focus entries fall out.
    std::copy_if(g_log.begin(), g_log.end(), std::back_inserter(lifeOnly),
                 [](const std::string& s) { return s.find("destroy") != std::string::npos; });
    EXPECT_EQ(lifeOnly, expected);
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_EQ(grandchild.m_hWnd, nullptr);
}

TEST_F(WndTest, ObjectThatDiesWhileAttachedTakesItsWindowAlong) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    HWND child;
    {
        // The inner block ends the CEdit's life while the parent window still exists, so it is the
        // destructor, not the parent's teardown, that has to remove the child window.
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_VISIBLE, R(0, 0, 10, 10), &parent, 7));
        child = edit.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(child));
    // The parent's child list must drop the window too, or the parent would later try to destroy a
    // child that is already gone.
    EXPECT_TRUE(mfc::ChildWindows(parent.m_hWnd).empty());
    parent.DestroyWindow();
}

TEST_F(WndTest, FromHandleGivesAWrapperOfTheWindowsClass) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    // Created from a bare handle, with no C++ object attached; that is why FromHandlePermanent
    // finds nothing below while FromHandle still supplies a wrapper.
    HWND h = CreateChild("Button", "Go", WS_VISIBLE, parent.m_hWnd, 9);
    ASSERT_TRUE(h);
    // The wrapper's C++ type follows the window class, so a caller may downcast the result for a
    // "Button" window to CButton.
    EXPECT_NE(dynamic_cast<CButton*>(CWnd::FromHandle(h)), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    // Class names come back in upper case whatever spelling was used to create the window, so
    // comparisons must use that form.
    EXPECT_EQ(mfc::WindowClassName(h), "BUTTON");

    // Attaching an object makes it the window's permanent object.
    CButton button;
    ASSERT_TRUE(button.SubclassWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), &button);
    CButton other;
    EXPECT_FALSE(other.SubclassWindow(h)) << "a window takes one attached object";
    parent.DestroyWindow();
}

TEST_F(WndTest, SetWindowPosOrdersSiblingsAndThatIsTheTabOrder) {
    CWnd dlg;
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    CEdit a, b, c;
    ASSERT_TRUE(a.Create(WS_VISIBLE | WS_TABSTOP, R(0, 0, 10, 10), &dlg, 1));
    ASSERT_TRUE(b.Create(WS_VISIBLE | WS_TABSTOP, R(0, 0, 10, 10), &dlg, 2));
    ASSERT_TRUE(c.Create(WS_VISIBLE | WS_TABSTOP, R(0, 0, 10, 10), &dlg, 3));

    // The first argument names the sibling to be placed behind: a, b, c becomes a, c, b. The two
    // flags make the zero position and size ignored; without them c would move to the origin and
    // shrink to nothing.
    c.SetWindowPos(&a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(mfc::ChildWindows(dlg.m_hWnd), (std::vector<HWND>{a.m_hWnd, c.m_hWnd, b.m_hWnd}));
    EXPECT_EQ(dlg.GetNextDlgTabItem(&a), &c);

    // wndBottom is the end of the sibling order, so a, c, b becomes c, b, a and a is now the last
    // tab stop.
    a.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(mfc::ChildWindows(dlg.m_hWnd), (std::vector<HWND>{c.m_hWnd, b.m_hWnd, a.m_hWnd}));
    EXPECT_EQ(::GetWindow(c.m_hWnd, GW_HWNDNEXT), b.m_hWnd);
    // c now heads the order, and the walk by GW_HWNDPREV ends in null there; it does not wrap as
    // the tab order does.
    EXPECT_EQ(::GetWindow(c.m_hWnd, GW_HWNDPREV), nullptr);
    dlg.DestroyWindow();
}

// Tab order: which controls the walk visits from the first control.
struct TabCase {
    const char* name;
    DWORD styles[4]; // of controls 1..4 beyond WS_CHILD
    bool previous;
    int from; // 0 = no control
    // A control id; 0 would stand for no control, because the test turns a null result into 0.
    int expected;
};

class TabOrderTest : public WndTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, NextDlgTabItem) {
    const TabCase& c = GetParam();
    CWnd dlg;
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    std::vector<HWND> controls;
    for (int i = 0; i < 4; ++i) {
        // Ids run from 1 to 4 in creation order, so from and expected in a TabCase are both the
        // control's id and its position.
        controls.push_back(CreateChild("EDIT", "", c.styles[i], dlg.m_hWnd, i + 1));
    }
    // from counts from 1 and the vector from 0, hence the subtraction. A from of 0 passes null,
    // which asks for the first tab stop of the dialog.
    CWnd* from = c.from ? CWnd::FromHandle(controls[static_cast<std::size_t>(c.from - 1)]) : nullptr;
    CWnd* next = dlg.GetNextDlgTabItem(from, c.previous);
    EXPECT_EQ(next ? next->GetDlgCtrlID() : 0, c.expected);
    dlg.DestroyWindow();
}

// A control the walk may stop at. Leaving out either flag, or adding WS_DISABLED, makes the walk
// pass over it.
constexpr DWORD V = WS_VISIBLE | WS_TABSTOP;
// The walk is circular in both directions: forward from 4 gives 1, and backward from 1 gives 4. In
// "skips without tab stop" controls 2 and 3 are visible but lack WS_TABSTOP, so 1 leads to 4. When
// no other control qualifies the walk comes round to where it began, so 1 leads to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabOrderTest,
    ::testing::Values(
        TabCase{"next", {V, V, V, V}, false, 1, 2}, TabCase{"wraps", {V, V, V, V}, false, 4, 1},
        TabCase{"previous", {V, V, V, V}, true, 1, 4},
        TabCase{"skips disabled", {V, V | WS_DISABLED, V, V}, false, 1, 3},
        TabCase{"skips hidden", {V, WS_TABSTOP, V, V}, false, 1, 3},
        TabCase{"skips without tab stop", {V, WS_VISIBLE, WS_VISIBLE, V}, false, 1, 4},
        TabCase{"alone answers itself", {V, WS_VISIBLE, WS_VISIBLE | WS_DISABLED, WS_VISIBLE}, false, 1, 1},
        TabCase{"from none: first", {WS_VISIBLE, V, V, V}, false, 0, 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Google Test accepts only letters, digits and underscores in a parameter name, so "from
        // none: first" becomes "from_none__first". The cast matters because isalnum is undefined
        // for negative char values.
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

// Read-only differs from disabled here: the user must still be able to reach the field, for
// instance to copy its text, so ES_READONLY must not take part in the skipping rule.
TEST_F(WndTest, ReadOnlyEditStaysInTheTabOrder) {
    CWnd dlg;
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    CEdit a, b;
    ASSERT_TRUE(a.Create(V, R(0, 0, 10, 10), &dlg, 1));
    ASSERT_TRUE(b.Create(V | ES_READONLY, R(0, 0, 10, 10), &dlg, 2));
    EXPECT_EQ(dlg.GetNextDlgTabItem(&a), &b);
    dlg.DestroyWindow();
}

TEST_F(WndTest, FocusMovesWithKillFocusThenSetFocus) {
    LoggingWnd dlg("dlg"), a("a"), b("b");
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(a.Create("EDIT", "", WS_VISIBLE, R(0, 0, 10, 10), &dlg, 1));
    ASSERT_TRUE(b.Create("EDIT", "", WS_VISIBLE, R(0, 0, 10, 10), &dlg, 2));
    a.SetFocus();
    // Removes a's own setfocus entry, which would otherwise stand before the pair expected below.
    g_log.clear();

    // SetFocus returns the window that held the focus before the call, as a CWnd pointer; for an
    // attached window that is the attached object itself.
    CWnd* previous = b.SetFocus();
    EXPECT_EQ(previous, &a);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:killfocus", "b:setfocus"}));

    g_log.clear();
    b.SetFocus();
    EXPECT_TRUE(g_log.empty()) << "focusing the focused window sends nothing";

    // A disabled window loses the focus.
    b.EnableWindow(FALSE);
    EXPECT_EQ(::GetFocus(), nullptr);
    dlg.DestroyWindow();
    // Destroying the dialog must not hand the focus to a window that is going away.
    EXPECT_EQ(::GetFocus(), nullptr);
}

// A kill-focus handler that takes the focus back (as a validating field does) wins.
TEST_F(WndTest, KillFocusHandlerMayKeepTheFocus) {
    class Stubborn : public CEdit {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // The base class handles the loss of focus first; taking the focus back before that
            // would let the base's kill-focus work run after the field has regained it.
            LRESULT r = CEdit::WindowProc(message, wParam, lParam);
            if (message == WM_KILLFOCUS) {
                // Runs nested inside b.SetFocus(), which is still in progress. The outer call has
                // to notice that the focus moved meanwhile and give way; if it simply finished its
                // own change, b would end up with the focus.
                SetFocus();
            }
            return r;
        }
    };
    CWnd dlg;
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    Stubborn a;
    CEdit b;
    ASSERT_TRUE(a.Create(WS_VISIBLE, R(0, 0, 10, 10), &dlg, 1));
    ASSERT_TRUE(b.Create(WS_VISIBLE, R(0, 0, 10, 10), &dlg, 2));
    a.SetFocus();
    b.SetFocus();
    EXPECT_EQ(::GetFocus(), a.m_hWnd);
    dlg.DestroyWindow();
}

TEST_F(WndTest, SizeChangesSendWmSizeAndRectanglesMapToScreen) {
    LoggingWnd dlg("dlg"), child("child");
    ASSERT_TRUE(dlg.CreateEx(0, "#32770", "", WS_POPUP, R(100, 50, 300, 250), nullptr, 0));
    ASSERT_TRUE(child.Create("STATIC", "", WS_VISIBLE, R(10, 20, 40, 30), &dlg, 1));
    g_log.clear();

    // The position stays at 10,20 while the size goes from 30x10 to 60x15, so this call accounts
    // for the single WM_SIZE expected.
    child.MoveWindow(10, 20, 60, 15);
    child.MoveWindow(12, 22, 60, 15); // a move alone sends no WM_SIZE
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:size 60x15"}));

    CRect screen;
    child.GetWindowRect(&screen);
    // The child's 12,22 is relative to the dialog, whose origin is at 100,50, which gives 112,72;
    // adding 60x15 gives the far corner 172,87.
    EXPECT_EQ(screen, CRect(112, 72, 172, 87));
    // Takes the dialog's origin off both corners again: 112-100 and 72-50 give back 12,22.
    dlg.ScreenToClient(&screen);
    EXPECT_EQ(screen, CRect(12, 22, 72, 37));
    CRect client;
    child.GetClientRect(&client);
    // A client rectangle starts at 0,0 in its own window; this child has no border, so its client
    // area is as large as the window.
    EXPECT_EQ(client, CRect(0, 0, 60, 15));
    dlg.DestroyWindow();
}

// Message maps: commands from children, reflected notifications, and the
// parent seeing what the control's _EX handler passes on.
class ReflectingButton : public CButton {
public:
    int reflected = 0;
    // Chosen by the test to decide whether a reflected click travels on to the parent.
    BOOL passOn = FALSE;
    void OnReflectedClick() { ++reflected; }
    // For an _EX reflection handler TRUE means handled and ends the routing, while FALSE lets the
    // parent's map look at the same notification. The click is counted in both cases.
    BOOL OnReflectedClickEx() {
        ++reflected;
        return !passOn;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingButton, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClickEx)
END_MESSAGE_MAP()

class ParentWnd : public CWnd {
public:
    int clicks = 0;
    int ranged = 0;
    LRESULT custom = 0;
    void OnClick() { ++clicks; }
    void OnRange(UINT id) { ranged = static_cast<int>(id); }
    // Keeps the wParam and returns a fixed value, so a test can check that the argument arrives
    // and that the result travels back to the sender.
    LRESULT OnCustom(WPARAM w, LPARAM) {
        custom = static_cast<LRESULT>(w);
        return 42;
    }
    DECLARE_MESSAGE_MAP()
};
// The range includes both ends, so the button with id 15 lands in OnRange and the button with id 1
// only in OnClick. OnRange receives the id because one handler serves them all.
BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
ON_BN_CLICKED(1, OnClick)
ON_CONTROL_RANGE(BN_CLICKED, 10, 20, OnRange)
ON_MESSAGE(WM_USER + 5, OnCustom)
END_MESSAGE_MAP()

TEST_F(WndTest, MessageMapsRouteCommandsAndReflection) {
    ParentWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 100, 100), nullptr, 0));
    ReflectingButton button;
    ASSERT_TRUE(button.Create("b", WS_VISIBLE | BS_PUSHBUTTON, R(0, 0, 10, 10), &parent, 1));
    CButton ranged;
    ASSERT_TRUE(ranged.Create("r", WS_VISIBLE | BS_PUSHBUTTON, R(0, 0, 10, 10), &parent, 15));

    button.Click();
    EXPECT_EQ(button.reflected, 1);
    EXPECT_EQ(parent.clicks, 0) << "a handled reflection stops the parent's handler";
    button.passOn = TRUE;
    button.Click();
    EXPECT_EQ(button.reflected, 2);
    EXPECT_EQ(parent.clicks, 1) << "an _EX reflection answering FALSE lets the parent see it";

    ranged.Click();
    EXPECT_EQ(parent.ranged, 15);
    EXPECT_EQ(parent.SendMessage(WM_USER + 5, 7, 0), 42);
    EXPECT_EQ(parent.custom, 7);
    parent.DestroyWindow();
}

TEST_F(WndTest, PostedMessagesWaitAndAreDroppedForDestroyedWindows) {
    ParentWnd a, b;
    ASSERT_TRUE(a.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(b.CreateEx(0, "#32770", "", WS_POPUP, R(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(a.PostMessage(WM_USER + 5, 1));
    ASSERT_TRUE(b.PostMessage(WM_USER + 5, 2));
    EXPECT_EQ(a.custom, 0) << "posting does not deliver";
    // b goes away while its message is still queued, which is the case the pump has to survive.
    b.DestroyWindow();
    // Both posted messages are counted, although the one for b reaches no handler; the count says
    // how many were taken from the queue, not how many were handled.
    EXPECT_EQ(mfc::PumpPendingMessages(), 2);
    EXPECT_EQ(a.custom, 1);
    EXPECT_EQ(b.custom, 0);
    a.DestroyWindow();
}

TEST_F(WndTest, ObserversHearOfCreationChangesAndDestruction) {
    struct Recorder : mfc::WindowObserver {
        std::vector<std::string> events;
        void OnWindowCreated(HWND) override { events.push_back("created"); }
        // Reads the text during the callback, so the window's data must still be available when
        // observers are told; the expected "destroyed b" depends on it.
        void OnWindowDestroyed(HWND h) override { events.push_back("destroyed " + mfc::WindowText(h)); }
        void OnWindowChanged(HWND, WindowChange what) override {
            if (what == WindowChange::Text) {
                events.push_back("text");
            }
        }
    } recorder;
    mfc::AddWindowObserver(&recorder);
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, "#32770", "a", WS_POPUP, R(0, 0, 10, 10), nullptr, 0));
    w.SetWindowText("b");
    w.SetWindowText("b"); // unchanged: quiet
    w.DestroyWindow();
    // The observer was registered by address and is a local, so it has to be removed before the
    // test returns.
    mfc::RemoveWindowObserver(&recorder);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"created", "text", "destroyed b"}));
}

} // namespace
