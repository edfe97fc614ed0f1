// Dialogs from templates driven as a user would through the headless display:
// controls and rectangles from the template, DLGINIT items, data exchange,
// the modal loop with idle time, nested dialogs, escaped exceptions, message
// boxes, end of input.

#include "tests/support/WindowTestSupport.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/UserInput.h"

using namespace wndtest;
using mfc::Action;
using mfc::ControlRef;

namespace {

constexpr int IDC_NAME = 1001;
constexpr int IDC_KIND = 1002;
constexpr int IDC_SHOW = 1003;
// The radio ids are adjacent because GetCheckedRadioButton below takes IDC_LEFT and IDC_RIGHT as
// an inclusive range.
constexpr int IDC_LEFT = 1004;
constexpr int IDC_RIGHT = 1005;
constexpr int IDC_NOTE = 1006;
constexpr int IDC_MORE = 1007;

// The order of the list carries meaning. The tab order follows it, so Name is the first tab stop
// and Kind the next, and a label names the control right after it, which is how
// ControlRef::ByLabel finds the edits and the combo box.
mfc::DialogTemplate FormTemplate() {
    auto t =
        Template({Label("&Name:", 7), Edit(IDC_NAME, 7), Label("Kind:", 25),
                  Combo(IDC_KIND, 25, CBS_DROPDOWNLIST | CBS_SORT), Check(IDC_SHOW, "&Show", 43),
                  Radio(IDC_LEFT, "Left", 57, true), Radio(IDC_RIGHT, "Right", 69, false), Label("Note:", 81),
                  Edit(IDC_NOTE, 81, ES_READONLY), Button(IDC_MORE, "More...", 7, 100),
                  Button(IDOK, "OK", 90, 100, BS_DEFPUSHBUTTON), Button(IDCANCEL, "Cancel", 145, 100)});
    // Listed out of order on purpose of the sorting check: with CBS_SORT "Button" moves from
    // second place to index 0.
    t.initialComboItems[IDC_KIND] = {"text", "Button", "hidden"};
    return t;
}

// The kind decides which other fields count, so these helpers fill just those and leave the rest
// at their defaults.
Action SetText(ControlRef c, std::string text) {
    Action a;
    a.kind = Action::Kind::SetText;
    a.control = std::move(c);
    a.text = std::move(text);
    return a;
}
Action ChooseText(ControlRef c, std::string text) {
    Action a;
    a.kind = Action::Kind::Choose;
    a.control = std::move(c);
    a.text = std::move(text);
    return a;
}
Action CheckIt(ControlRef c, mfc::CheckState state) {
    Action a;
    a.kind = Action::Kind::Check;
    a.control = std::move(c);
    a.check = state;
    return a;
}
Action ClickOn(ControlRef c) {
    Action a;
    a.kind = Action::Kind::Click;
    a.control = std::move(c);
    return a;
}
// Names no control: the id waits in a queue until a message box takes it, so it must come before
// the action that opens the box.
Action Answer(int id) {
    Action a;
    a.kind = Action::Kind::Answer;
    a.answer = id;
    return a;
}
// Names the button by its role, so the same action presses OK in whichever dialog is running its
// loop at that moment; the nested test relies on this.
ControlRef Ok() {
    return ControlRef{ControlRef::Kind::OK, 0, {}};
}

// The fields are both the values loaded into the controls and the place where OK saves them. A
// test reads them after DoModal, when the controls are gone, to tell a save from a cancel. The
// flags must be set before the dialog runs.
class FormDialog : public RecordingDialog {
public:
    explicit FormDialog(const mfc::DialogTemplate& t) : RecordingDialog(t) {}
    CString name = "initial";
    CString kind = "Button";
    int show = BST_CHECKED;
    int side = 1;
    int idle = 0;
    int moreResult = 0;
    bool throwOnMore = false;
    bool disableMore = false;

    BOOL OnInitDialog() override {
        BOOL r = RecordingDialog::OnInitDialog();
        // Comes after the base call and works on the created control, so the button starts the
        // loop disabled.
        if (disableMore) {
            GetDlgItem(IDC_MORE)->EnableWindow(FALSE);
        }
        return r;
    }

    // One routine serves both directions: pDX says whether the fields fill the controls or the
    // controls fill the fields. DDX_Radio stores a zero-based position in the group that starts at
    // IDC_LEFT, so 0 is Left and 1 is Right.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NAME, name);
        DDX_CBString(pDX, IDC_KIND, kind);
        DDX_Check(pDX, IDC_SHOW, show);
        DDX_Radio(pDX, IDC_LEFT, side);
    }
    // By MFC convention a result of 0 says that no more idle work is wanted, so the loop goes back
    // to waiting for input.
    LRESULT OnKickIdle(WPARAM, LPARAM) {
        ++idle;
        return 0;
    }
    void OnMore() {
        // Throws before the nested dialog exists, so the exception leaves from a plain command
        // handler inside the outer loop.
        if (throwOnMore) {
            AfxThrowOleException(E_POINTER);
        }
        // A nested modal dialog: its own loop takes the next actions.
        CDialog nested(m_nested, this);
        moreResult = nested.DoModal();
    }
    // The id 2001 does not occur in FormTemplate, so an action that names it can succeed only
    // while this nested dialog is the one taking input.
    mfc::DialogTemplate m_nested = Template(
        {Edit(2001, 7), Button(IDOK, "OK", 90, 40, BS_DEFPUSHBUTTON), Button(IDCANCEL, "Cancel", 145, 40)},
        200, 60, "Nested", 101);
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(FormDialog, RecordingDialog)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_BN_CLICKED(IDC_MORE, OnMore)
END_MESSAGE_MAP()

class DialogTest : public ModelTest {
protected:
    // Declaration order matters: the display refers to the queue and the scope to the display.
    // Destruction runs in reverse, so the scope ends before the display and the queue go away.
    mfc::DialogTemplate m_template = FormTemplate();
    mfc::ActionQueue m_actions;
    mfc::HeadlessDisplay m_display{m_actions};
    mfc::DisplayScope m_scope{m_display};
};

TEST_F(DialogTest, TemplateMakesControlsWithIdsStylesItemsAndPixelRectangles) {
    FormDialog dlg(m_template);
    // Creates the window without a modal loop, so the test can inspect it directly and has to call
    // DestroyWindow itself.
    ASSERT_TRUE(dlg.CreateIndirect(m_template));
    CWnd* name = dlg.GetDlgItem(IDC_NAME);
    ASSERT_NE(name, nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(name), nullptr);
    EXPECT_TRUE(name->GetStyle() & WS_TABSTOP);
    EXPECT_EQ(dlg.GetWindowText(), "Test");

    // Dialog units scale by the font's metrics: x * 6 / 4, y * 13 / 8 headless.
    CRect r;
    name->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while the template's rectangle is relative to
    // the dialog's client area.
    dlg.ScreenToClient(&r);
    // Fractions are dropped: 70 * 6 / 4 is 105 and 170 * 6 / 4 is 255, while 7 * 13 / 8 gives 11
    // from 11.375 and 19 * 13 / 8 gives 30 from 30.875.
    EXPECT_EQ(r, CRect(105, 11, 255, 30));
    CRect mapped(70, 7, 170, 19);
    dlg.MapDialogRect(&mapped);
    EXPECT_EQ(mapped, r);

    // DLGINIT items went in through CB_ADDSTRING, so CBS_SORT ordered them.
    auto* kind = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_KIND));
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->GetCount(), 3);
    CString first;
    kind->GetLBText(0, first);
    EXPECT_EQ(first, "Button");
    // UpdateData(FALSE) in OnInitDialog filled the controls.
    EXPECT_EQ(name->GetWindowText(), "initial");
    EXPECT_EQ(kind->GetWindowText(), "Button");
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SHOW), static_cast<UINT>(BST_CHECKED));
    // The answer is a control id and not a position: side is 1, the second button of the group,
    // hence IDC_RIGHT.
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_LEFT, IDC_RIGHT), IDC_RIGHT);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, DdxControlAttachesTheObjectAndRunsPreSubclassWindow) {
    class Probe : public CEdit {
    public:
        int presubclassed = 0;
        HWND seen = nullptr;
        // Keeps the handle as it was during the call, which shows that the object was already
        // attached when the hook ran.
        void PreSubclassWindow() override {
            ++presubclassed;
            seen = m_hWnd;
        }
    };
    class ProbeDialog : public CDialog {
    public:
        using CDialog::CDialog;
        Probe probe;
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_NAME, probe); }
    } dlg(m_template);
    ASSERT_TRUE(dlg.CreateIndirect(m_template));
    // The exchange that loads the dialog during creation has already run DDX_Control once.
    EXPECT_EQ(dlg.probe.presubclassed, 1);
    EXPECT_EQ(dlg.probe.seen, ::GetDlgItem(dlg.m_hWnd, IDC_NAME));
    // The handle now leads to the member object, so messages for the edit reach the probe's
    // overrides.
    EXPECT_EQ(CWnd::FromHandle(dlg.probe.m_hWnd), &dlg.probe);
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.probe.presubclassed, 1) << "an attached control is not attached again";
    dlg.DestroyWindow();
    // Destroying the dialog destroys the child window too, and the member must let go of the
    // handle because it outlives the window.
    EXPECT_EQ(dlg.probe.m_hWnd, nullptr);
}

TEST_F(DialogTest, UserFillsTheFormAndOkSavesIt) {
    // Matches the label "&Name:", since labels are compared without the ampersand, the colon and
    // letter case. All input is queued before DoModal, which does not return until the loop has
    // ended.
    m_actions.Add(SetText(ControlRef::ByLabel("name"), "Fred"));
    m_actions.Add(ChooseText(ControlRef::ByLabel("Kind"), "hidden"));
    m_actions.Add(CheckIt(ControlRef::ByLabel("Show"), mfc::CheckState::Off));
    m_actions.Add(CheckIt(ControlRef::ById(IDC_LEFT), mfc::CheckState::On));
    m_actions.Add(ClickOn(Ok()));
    FormDialog dlg(m_template);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The reason is read only if the expectation fails, because gtest evaluates the streamed part
    // just then; at that point the optional does hold a value.
    EXPECT_FALSE(m_display.Failure().has_value()) << m_display.Failure()->reason;
    EXPECT_EQ(dlg.name, "Fred");
    EXPECT_EQ(dlg.kind, "hidden");
    EXPECT_EQ(dlg.show, BST_UNCHECKED);
    EXPECT_EQ(dlg.side, 0);
    // Five actions are queued above, so at least one idle call before each makes five.
    EXPECT_GE(dlg.idle, 5) << "the loop went idle before each input";
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "DoModal destroys the window";
    // Each input went the way a user's does.
    const auto& n = dlg.notifications;
    auto has = [&](const char* s) { return std::find(n.begin(), n.end(), s) != n.end(); };
    EXPECT_TRUE(has("1001:EN_CHANGE"));
    // The edit loses the focus when the next action moves on to the combo box, as it would for a
    // user.
    EXPECT_TRUE(has("1001:EN_KILLFOCUS"));
    EXPECT_TRUE(has("1002:CBN_SELCHANGE"));
    EXPECT_TRUE(has("1003:BN_CLICKED"));
    EXPECT_TRUE(has("1004:BN_CLICKED"));
}

// The reason is a fragment to look for in the failure text, not the full message.
struct RefusedCase {
    const char* name;
    Action action;
    const char* reason;
};

class RefusedActionTest : public DialogTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedActionTest, ScriptErrorEndsTheDialogWithCancel) {
    const RefusedCase& c = GetParam();
    Action action = c.action;
    // The number is arbitrary; it has to come back in the failure, which proves that the error
    // points to the action that caused it.
    action.line = 7;
    m_actions.Add(action);
    // A valid action that would close the dialog with IDOK if it ran. It stays in the queue, hence
    // the one remaining action below.
    m_actions.Add(ClickOn(Ok()));
    FormDialog dlg(m_template);
    // Set for all the cases, though just the "disabled" one clicks the button.
    dlg.disableMore = true;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_TRUE(m_display.Failure().has_value());
    EXPECT_EQ(m_display.Failure()->line, 7);
    EXPECT_NE(m_display.Failure()->reason.find(c.reason), std::string::npos) << m_display.Failure()->reason;
    EXPECT_EQ(m_actions.Remaining(), 1u) << "nothing runs after the error";
    // Cancel ends the dialog without the saving exchange, so the field keeps its first value.
    EXPECT_EQ(dlg.name, "initial");
}

// The cases stop at different stages: no control found by id or label, a control that may not be
// changed or clicked, an item the list lacks ("image"), and a tab action in a dialog without a tab
// control.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedActionTest,
    ::testing::Values(RefusedCase{"readonly", SetText(ControlRef::ByLabel("Note"), "x"), "read-only"},
                      RefusedCase{"missing", SetText(ControlRef::ById(4242), "x"), "no control #4242"},
                      RefusedCase{"nolabel", SetText(ControlRef::ByLabel("Colour"), "x"), "labelled"},
                      RefusedCase{"noitem", ChooseText(ControlRef::ByLabel("Kind"), "image"), "no item"},
                      RefusedCase{"disabled", ClickOn(ControlRef::ById(IDC_MORE)), "disabled"},
                      RefusedCase{"notabs",
                                  [] {
                                      Action a;
                                      a.kind = Action::Kind::Tab;
                                      a.index = 0;
                                      return a;
                                  }(),
                                  "no tabs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, EndOfInputCancels) {
    FormDialog dlg(m_template);
    // The queue is empty from the start. The loop must end by itself instead of waiting, and
    // running out of input is a cancel but not a script error.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(m_display.Failure().has_value());
    EXPECT_EQ(dlg.name, "initial");
}

TEST_F(DialogTest, NestedModalDialogTakesTheNextActionsAndReturnsToTheOuterLoop) {
    // This click does not return to the outer loop until OnMore has finished, so the second and
    // third actions are taken by the nested loop. The outer loop then goes on with the fourth.
    m_actions.Add(ClickOn(ControlRef::ById(IDC_MORE)));
    m_actions.Add(SetText(ControlRef::ById(2001), "inside"));
    m_actions.Add(ClickOn(Ok())); // the nested dialog's OK
    m_actions.Add(SetText(ControlRef::ById(IDC_NAME), "after"));
    m_actions.Add(ClickOn(Ok())); // the outer dialog's OK
    FormDialog dlg(m_template);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(m_display.Failure().has_value()) << m_display.Failure()->reason;
    EXPECT_EQ(dlg.moreResult, IDOK);
    // The nested text "inside" went to edit 2001 and left the outer field alone.
    EXPECT_EQ(dlg.name, "after");
}

TEST_F(DialogTest, ExceptionFromAHandlerIsShownAndTheDialogStaysOpen) {
    // The exception must be caught around the handler and turned into a message box, not unwind
    // DoModal. The next two actions succeed only if the outer loop is still running. No answer is
    // queued, so the box takes its default button.
    m_actions.Add(ClickOn(ControlRef::ById(IDC_MORE)));
    m_actions.Add(SetText(ControlRef::ById(IDC_NAME), "still open"));
    m_actions.Add(ClickOn(Ok()));
    FormDialog dlg(m_template);
    dlg.throwOnMore = true;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(m_display.MessageBoxes().size(), 1u);
    const mfc::MessageBoxRecord& box = m_display.MessageBoxes()[0];
    EXPECT_NE(box.text.find("could not be completed"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("E_POINTER"), std::string::npos) << box.text;
    EXPECT_EQ(dlg.name, "still open");
}

// Message boxes: queued answers, the default button, and a record of each.
struct BoxCase {
    const char* name;
    UINT style;
    std::vector<int> queued;
    int expected;
    // True when a queued answer is not among the box's buttons, which counts as a script error.
    bool fails;
    UINT icon; // the icon shown: the style's, or the one its buttons imply
};

class MessageBoxTest : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, AnswersFromTheQueueOrTheDefaultButton) {
    const BoxCase& c = GetParam();
    for (int answer : c.queued) {
        m_display.QueueAnswer(answer);
    }
    // A wrong answer still yields a usable result. With IDYES queued for an MB_OK box the call
    // returns IDOK, the default, and the display records the failure.
    EXPECT_EQ(AfxMessageBox("Attribute x has no value.\nGive it one?", c.style), c.expected);
    ASSERT_EQ(m_display.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_display.MessageBoxes()[0].text, "Attribute x has no value.\nGive it one?");
    EXPECT_EQ(m_display.MessageBoxes()[0].answer, c.expected);
    EXPECT_EQ(m_display.MessageBoxes()[0].style & MB_ICONMASK, c.icon);
    EXPECT_EQ(m_display.Failure().has_value(), c.fails);
}

// Where the style has no icon bits the buttons decide: a plain OK box shows the exclamation mark
// and the Yes/No kinds the question mark. MB_DEFBUTTON2 moves the default from Yes to No.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxTest,
    ::testing::Values(
        BoxCase{"ok_default", MB_OK, {}, IDOK, false, MB_ICONEXCLAMATION},
        BoxCase{"yesno_default", MB_YESNO | MB_ICONEXCLAMATION, {}, IDYES, false, MB_ICONEXCLAMATION},
        BoxCase{"yesno_second_default", MB_YESNO | MB_DEFBUTTON2, {}, IDNO, false, MB_ICONQUESTION},
        BoxCase{"queued_no", MB_YESNO, {IDNO}, IDNO, false, MB_ICONQUESTION},
        BoxCase{"yesnocancel_cancel", MB_YESNOCANCEL, {IDCANCEL}, IDCANCEL, false, MB_ICONQUESTION},
        BoxCase{"information", MB_OK | MB_ICONINFORMATION, {}, IDOK, false, MB_ICONINFORMATION},
        BoxCase{"answer_not_a_button", MB_OK, {IDYES}, IDOK, true, MB_ICONEXCLAMATION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, AnswerActionsQueueForTheNextMessageBox) {
    class Asking : public FormDialog {
    public:
        using FormDialog::FormDialog;
        int answer = 0;
        // The base call is what saves and ends the loop. Skipping it on No leaves the dialog open
        // for the next action.
        void OnOK() override {
            answer = AfxMessageBox("Save?", MB_YESNO);
            if (answer == IDYES) {
                FormDialog::OnOK();
            }
        }
    } dlg(m_template);
    m_actions.Add(Answer(IDNO));
    m_actions.Add(ClickOn(Ok())); // answered No: stays open
    m_actions.Add(ClickOn(Ok())); // default Yes: closes
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(m_display.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_display.MessageBoxes()[0].answer, IDNO);
    EXPECT_EQ(m_display.MessageBoxes()[0].caption, "Test") << "titled as its dialog";
    // Tells a scripted answer from a default one: the first box used up the single queued answer,
    // so the second had to fall back on Yes.
    EXPECT_TRUE(m_display.MessageBoxes()[0].queued);
    EXPECT_EQ(m_display.MessageBoxes()[1].answer, IDYES);
    EXPECT_FALSE(m_display.MessageBoxes()[1].queued);
}

TEST_F(DialogTest, DdxIntegerFailureShowsItsMessageAndKeepsTheDialogOpen) {
    class Numbers : public CDialog {
    public:
        using CDialog::CDialog;
        int value = 5;
        // The int member selects the overload of DDX_Text that parses a number, so text that is no
        // integer makes the save fail.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, value); }
    } dlg(m_template);
    // "12a" fails as a whole instead of being read as 12. The failed save shows the box and keeps
    // OK from closing, then "-12" parses, so just one box is recorded.
    m_actions.Add(SetText(ControlRef::ById(IDC_NAME), "12a"));
    m_actions.Add(ClickOn(Ok()));
    m_actions.Add(SetText(ControlRef::ById(IDC_NAME), "-12"));
    m_actions.Add(ClickOn(Ok()));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(m_display.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_display.MessageBoxes()[0].text, "Please enter an integer.");
    EXPECT_EQ(dlg.value, -12);
}

TEST_F(DialogTest, NextDlgCtrlAndTabKeyWalkTheTabOrder) {
    FormDialog dlg(m_template);
    ASSERT_TRUE(dlg.CreateIndirect(m_template));
    HWND name = ::GetDlgItem(dlg.m_hWnd, IDC_NAME);
    HWND kind = ::GetDlgItem(dlg.m_hWnd, IDC_KIND);
    EXPECT_EQ(::GetFocus(), name) << "the first tab stop has the focus after OnInitDialog";
    // EM_GETSEL packs the start into the low word and the end into the high word. 0 and 7 cover
    // all of "initial", which has seven characters.
    EXPECT_EQ(::SendMessage(name, EM_GETSEL, 0, 0), MAKELRESULT(0, 7))
        << "an edit reached by the dialog selects all";

    ASSERT_TRUE(mfc::PressKey(VK_TAB).ok);
    EXPECT_EQ(::GetFocus(), kind);
    // The second argument holds Shift down, so Tab walks backwards from the combo box to the edit.
    ASSERT_TRUE(mfc::PressKey(VK_TAB, true).ok);
    EXPECT_EQ(::GetFocus(), name);

    // With a TRUE lParam, WM_NEXTDLGCTL takes wParam as the handle of the control to focus; with
    // FALSE it would mean next or previous.
    dlg.PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dlg.m_hWnd, IDC_SHOW)), TRUE);
    EXPECT_EQ(::GetFocus(), name) << "posted: nothing happens until the queue is pumped";
    mfc::PumpPendingMessages();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_SHOW));
    dlg.DestroyWindow();
}

TEST_F(DialogTest, KeysEnterEscapeAndMnemonics) {
    FormDialog dlg(m_template);
    ASSERT_TRUE(dlg.CreateIndirect(m_template));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(mfc::PressMnemonic('s').ok); // "&Show" is a check box: Alt+S clicks it
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SHOW), static_cast<UINT>(BST_UNCHECKED));
    ASSERT_TRUE(mfc::PressMnemonic('N').ok); // "&Name:" labels the edit after it
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_NAME));
    // No label has the letter q, so the key reports failure.
    EXPECT_FALSE(mfc::PressMnemonic('q').ok);
    dlg.DestroyWindow();

    class Keys : public FormDialog {
    public:
        using FormDialog::FormDialog;
        BOOL OnInitDialog() override {
            BOOL r = FormDialog::OnInitDialog();
            // Posted and not sent, because the loop has not started during OnInitDialog. No action
            // is queued either, so without this Enter the end of input would answer IDCANCEL.
            PostMessage(WM_USER + 1); // presses Enter once the loop runs
            return r;
        }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_USER + 1) {
                EXPECT_TRUE(mfc::PressKey(VK_RETURN).ok);
                return 0;
            }
            return FormDialog::WindowProc(message, wParam, lParam);
        }
    } enter(m_template);
    EXPECT_EQ(enter.DoModal(), IDOK) << "Enter presses the default button";
}

TEST_F(DialogTest, MissingTemplateAnswersMinusOne) {
    CDialog dlg(12345u);
    // With no template for this id no window can be created, and -1 is distinct from the button
    // ids a finished dialog returns.
    EXPECT_EQ(dlg.DoModal(), -1);
}

} // namespace
