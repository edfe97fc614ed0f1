// The Qt display driven offscreen with synthetic input: a person's typing,
// picks, clicks and keys reach the model as its messages, the model's changes
// show at once, message boxes answer with the model's buttons.

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/Wnd.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/QtDisplay.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using tagprops::qt::QtDisplay;

// The ids stay clear of IDOK (1) and IDCANCEL (2), which the same template uses, and none is 0,
// because KeyCase takes 0 as a focus that is not checked.
constexpr int kName = 100;
constexpr int kUnit = 101;
constexpr int kBold = 102;
constexpr int kLeft = 103;
constexpr int kRight = 104;
constexpr int kAsk = 105;
constexpr int kFail = 106;
constexpr int kNested = 107;
constexpr int kTabs = 108;
constexpr int kCode = 109;

using wndtest::Item;

// The template is built once, on the first call, and every SettingsDialog shares it, including the
// one a SettingsDialog opens from its More button.
const mfc::DialogTemplate& TestTemplate() {
    static const mfc::DialogTemplate t = [] {
        mfc::DialogTemplate t;
        t.id = 900;
        t.caption = "Settings";
        t.fontFace = "MS Sans Serif";
        t.fontPointSize = 8;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        t.cx = 220;
        t.cy = 120;
        // The order is the tab order, and the keyboard tests count on it. Each label stands
        // directly before its control, so that Alt and its letter pass the focus on to that
        // control. WS_GROUP on Left and again on Ask closes the radio group around Left and Right,
        // and Right has no WS_TABSTOP, so Tab stops once for the pair.
        t.items = {
            Item(IDC_STATIC, "STATIC", "&Name:", SS_LEFT, 7, 9, 50, 8),
            Item(kName, "EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 7, 100, 12),
            Item(IDC_STATIC, "STATIC", "&Unit:", SS_LEFT, 7, 25, 50, 8),
            Item(kUnit, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 60, 23, 100, 60),
            Item(kBold, "BUTTON", "&Bold", WS_TABSTOP | BS_AUTOCHECKBOX, 7, 42, 80, 10),
            Item(kLeft, "BUTTON", "&Left", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7, 56, 60, 10),
            Item(kRight, "BUTTON", "&Right", BS_AUTORADIOBUTTON, 80, 56, 60, 10),
            Item(kAsk, "BUTTON", "As&k", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 7, 100, 50, 14),
            Item(kFail, "BUTTON", "&Fail", WS_TABSTOP | BS_PUSHBUTTON, 60, 100, 50, 14),
            Item(kNested, "BUTTON", "&More...", WS_TABSTOP | BS_PUSHBUTTON, 164, 40, 50, 14),
            Item(kTabs, "SysTabControl32", "", WS_TABSTOP, 110, 60, 104, 30),
            Item(kCode, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 164, 7, 50, 60),
            Item(IDOK, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 100, 50, 14),
            Item(IDCANCEL, "BUTTON", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, 164, 100, 50, 14),
        };
        // "percent" has index 1, which the Selection mirror case picks by number.
        t.initialComboItems[kUnit] = {"pixels", "percent"};
        return t;
    }();
    return t;
}

// A dialog that remembers what OK saw and answers the Ask and Fail buttons.
class SettingsDialog : public CDialog {
public:
    SettingsDialog() : CDialog(TestTemplate()) {}

    // The four result fields are written by OnOK alone. A cancelled dialog leaves them at these
    // defaults, so an empty name after typing shows that OK never ran.
    std::string name;
    std::string unit;
    int bold = -1;
    bool right = false;
    // Each Ask click overwrites this, so after several boxes only the last answer is left; 0 means
    // that no box has been answered.
    int answer = 0;
    int changes = 0;
    int nestedResult = 0;
    // Copied from the inner dialog, since that object is gone when its handler returns.
    std::string nestedName;

protected:
    // The low word of wParam is the control's id and the high word its notification code. Ask and
    // More return TRUE as handled; a change of the name is only counted and still goes on to the
    // base class, as OK and Cancel do.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kName && HIWORD(wParam) == EN_CHANGE) {
            ++changes;
        }
        if (LOWORD(wParam) == kAsk && HIWORD(wParam) == BN_CLICKED) {
            // The call does not return until the box is answered, so the step that presses a
            // button runs while this handler is still on the stack. MB_YESNO without a
            // default-button flag makes Yes the default.
            answer =
                ::MessageBox(m_hWnd, "Keep <B> and & as they are?", "Settings", MB_YESNO | MB_ICONQUESTION);
            return TRUE;
        }
        if (LOWORD(wParam) == kNested && HIWORD(wParam) == BN_CLICKED) {
            // The inner dialog runs its own modal loop inside the outer one's click handler. Steps
            // queued on the display go on running there, and the outer handler resumes only after
            // the inner dialog has ended.
            SettingsDialog inner;
            nestedResult = inner.DoModal();
            nestedName = inner.name;
            return TRUE;
        }
        if (LOWORD(wParam) == kFail && HIWORD(wParam) == BN_CLICKED) {
            // Nothing in this class catches this, so it leaves the handler and is left to the code
            // that dispatched the click.
            throw std::runtime_error("the page could not be written");
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    // The controls are read before the base call ends the dialog, so the fields are filled by the
    // time DoModal returns.
    void OnOK() override {
        name = mfc::WindowText(::GetDlgItem(m_hWnd, kName));
        unit = mfc::WindowText(::GetDlgItem(m_hWnd, kUnit));
        bold = static_cast<int>(IsDlgButtonChecked(kBold));
        right = IsDlgButtonChecked(kRight) == BST_CHECKED;
        CDialog::OnOK();
    }
};

// A test first queues its steps on the display and then calls Run, which executes them in order
// inside the modal loop. When no step is left, the dialog is cancelled, so a test that never
// presses OK gets IDCANCEL.
class QtDisplayTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is created, so it is set up ahead of
    // all tests of the suite.
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }
    // A message left over from an earlier test would otherwise be dispatched in this test's modal
    // loop.
    void SetUp() override { mfc::DiscardPendingMessages(); }
    // The dialog member still exists here, so a count of 0 shows that DoModal itself destroyed the
    // windows, not the destructor.
    void TearDown() override { EXPECT_EQ(mfc::LiveWindowCount(), 0u) << "a window outlived its dialog"; }

    // Looks in the innermost modal window at the moment of the call. Call it inside a step: while
    // the steps are being queued no dialog is open yet, and with a nested dialog open the same id
    // means the inner one's control.
    QWidget* Widget(int id) { return qttest::WidgetOf(display, ::GetDlgItem(mfc::ActiveModalWindow(), id)); }
    HWND Item(int id) { return ::GetDlgItem(mfc::ActiveModalWindow(), id); }
    int Run() {
        // The scope covers just the DoModal call, so the display serves this dialog and is
        // released before the result is checked.
        mfc::DisplayScope scope(display);
        return dialog.DoModal();
    }

    // Declared before the dialog and therefore destroyed after it.
    QtDisplay display;
    SettingsDialog dialog;
};

TEST_F(QtDisplayTest, TypingPickingAndClickingReachTheModel) {
    display.AddStep([&] { qttest::TypeInto(Widget(kName), "80"); });
    display.AddStep([&] { qttest::PickItem(Widget(kUnit), "percent"); });
    display.AddStep([&] { qttest::ClickOn(Widget(kBold)); });
    display.AddStep([&] { qttest::ClickOn(Widget(kRight)); });
    display.AddStep([&] { qttest::ClickOn(Widget(kRight)); }); // a checked radio button stays checked
    display.AddStep([&] { qttest::ClickOn(Widget(IDOK)); });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(dialog.name, "80");
    EXPECT_EQ(dialog.unit, "percent");
    EXPECT_EQ(dialog.bold, BST_CHECKED);
    EXPECT_TRUE(dialog.right);
    // "80" is typed as two keys, giving one change after "8" and one after "80". The test asks for
    // at least two because clearing the field beforehand may add more.
    EXPECT_GE(dialog.changes, 2) << "each key typed is a change of the edit";
}

TEST_F(QtDisplayTest, APersonTypesIntoAMaskedComboAndSeesBulletsOnly) {
    // The steps fill these by reference while Run executes, and they are checked once it has
    // returned, when the widgets can no longer be asked.
    std::string typed;
    QString shown;
    QString accessibleValue;
    QString accessibleName;
    // The mask goes to the combo's edit part, a child window found under IDC_COMBO_EDIT, not to
    // the combo itself.
    display.AddStep(
        [&] { ::SendMessage(::GetDlgItem(Item(kCode), IDC_COMBO_EDIT), EM_SETPASSWORDCHAR, '*', 0); });
    display.AddStep([&] { qttest::TypeInto(Widget(kCode), "tiger"); });
    display.AddStep([&] {
        typed = mfc::WindowText(Item(kCode));
        // displayText is what the line edit paints, with the mask applied; text would return the
        // typed letters even when they are masked.
        shown = static_cast<QComboBox*>(Widget(kCode))->lineEdit()->displayText();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(kCode));
        accessibleValue = accessible ? accessible->text(QAccessible::Value) : QString();
        accessibleName = accessible ? accessible->text(QAccessible::Name) : QString();
        // The model unmasks again (another bind type chosen): the widget follows.
        ::SendMessage(::GetDlgItem(Item(kCode), IDC_COMBO_EDIT), EM_SETPASSWORDCHAR, 0, 0);
    });
    display.AddStep([&] {
        EXPECT_EQ(static_cast<QComboBox*>(Widget(kCode))->lineEdit()->echoMode(), QLineEdit::Normal);
        qttest::ClickOn(Widget(IDCANCEL));
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(typed, "tiger") << "what a person types still reaches the model";
    // One bullet for each letter of "tiger".
    EXPECT_EQ(shown.size(), 5);
    EXPECT_FALSE(shown.contains("tiger")) << shown.toStdString();
    EXPECT_FALSE(accessibleValue.contains("tiger")) << "assistive technology gets no password either";
    EXPECT_FALSE(accessibleName.contains("tiger")) << accessibleName.toStdString();
}

// Keys as the dialog manager takes them: where the focus goes, or how the dialog ends.
struct KeyCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Pressed in this order, one step for each key, starting with the focus in the name field.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    int focusedId; // the model's focus afterwards (0: not checked)
    int result;    // the dialog's result when the keys end it (0: still open)
    // Here 0 cannot stand for "not checked" as it does above, because it is BST_UNCHECKED, a state
    // a case may want to expect.
    int boldCheck; // -1: not checked
};

class QtDisplayKeyTest : public QtDisplayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QtDisplayKeyTest, KeysFollowTheModel) {
    const KeyCase& c = GetParam();
    int focused = 0;
    int bold = -1;
    bool rightChecked = false;
    // The click gives every case the same starting point, the first tab stop.
    display.AddStep([&] { qttest::ClickOn(Widget(kName)); });
    for (auto [key, modifiers] : c.keys) {
        // The key and its modifiers are captured by value because the loop variables are gone when
        // Run executes the step. The focus widget is asked for inside the step, so each key goes
        // where the previous one left the focus.
        display.AddStep(
            [&, key, modifiers] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); });
    }
    display.AddStep([&] {
        // These have to be read while the dialog is open. If the keys have already ended it, this
        // step does not run and the variables keep their initial values.
        focused = ::GetDlgCtrlID(::GetFocus());
        bold = static_cast<int>(::SendMessage(Item(kBold), BM_GETCHECK, 0, 0));
        rightChecked = ::SendMessage(Item(kRight), BM_GETCHECK, 0, 0) == BST_CHECKED;
        // Qt's focus follows the model's.
        if (QWidget* widget = display.WidgetOf(::GetFocus())) {
            // A control made of several widgets, such as an editable combo, may hold the focus in
            // a child, hence the ancestor check.
            EXPECT_TRUE(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
        }
    });
    const int result = Run();
    // A case that ends the dialog stops here, since its focus and check state were not read.
    if (c.result) {
        EXPECT_EQ(result, c.result);
        return;
    }
    EXPECT_EQ(result, IDCANCEL) << "the steps ran out: the dialog was cancelled";
    if (c.focusedId) {
        EXPECT_EQ(focused, c.focusedId);
    }
    if (c.boldCheck >= 0) {
        EXPECT_EQ(bold, c.boldCheck);
    }
    if (c.focusedId == kRight) {
        EXPECT_TRUE(rightChecked) << "a radio button reached with the arrows is checked";
    }
}

// Traced from the name field: Tab reaches Unit, and Shift+Tab from there returns to Name.
// Shift+Tab straight away wraps from the first stop to the last, Cancel. Alt+L enters the radio
// group at Left, and the right arrow then moves to Right and checks it.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtDisplayKeyTest,
    ::testing::Values(
        KeyCase{"TabGoesToTheNextTabStop", {{Qt::Key_Tab, Qt::NoModifier}}, kUnit, 0, -1},
        KeyCase{"ShiftTabGoesBack",
                {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}},
                kName,
                0,
                -1},
        KeyCase{"TabWrapsAround", {{Qt::Key_Backtab, Qt::ShiftModifier}}, IDCANCEL, 0, -1},
        KeyCase{"AltLetterOfALabelFocusesItsControl", {{Qt::Key_U, Qt::AltModifier}}, kUnit, 0, -1},
        KeyCase{"AltLetterOfACheckBoxClicksIt", {{Qt::Key_B, Qt::AltModifier}}, kBold, 0, BST_CHECKED},
        KeyCase{"ArrowsCheckTheNextRadioButtonOfTheGroup",
                {{Qt::Key_L, Qt::AltModifier}, {Qt::Key_Right, Qt::NoModifier}},
                kRight,
                0,
                -1},
        KeyCase{"EnterPressesTheDefaultButton", {{Qt::Key_Return, Qt::NoModifier}}, 0, IDOK, -1},
        KeyCase{"EscapeCancels", {{Qt::Key_Escape, Qt::NoModifier}}, 0, IDCANCEL, -1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(QtDisplayTest, MessageBoxHasTheModelsButtonsAndAnswersThePressedOne) {
    QStringList buttons;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // This click returns only when the message box is closed, so the next step runs inside the
    // box's own loop.
    display.AddStep([&] { qttest::ClickOn(Widget(kAsk)); });
    display.AddStep([&] {
        QMessageBox* box = qttest::OpenMessageBox();
        // An ASSERT inside a step leaves only that lambda; the dialog and the checks after Run
        // still go on.
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            // The buttons are told apart by role, not caption, so a translated or styled caption
            // does not matter. A button of another kind adds its own text and makes the comparison
            // fail.
            buttons.push_back(box->standardButton(b) == QMessageBox::Yes  ? "Yes"
                              : box->standardButton(b) == QMessageBox::No ? "No"
                                                                          : b->text());
        }
        text = box->text();
        icon = box->icon();
        qttest::ClickOn(box->button(QMessageBox::No));
    });
    display.AddStep([&] { qttest::ClickOn(Widget(kAsk)); }); // no step answers: the default button
    EXPECT_EQ(Run(), IDCANCEL);
    // Qt orders a box's buttons by platform style, so the order is evened out before comparing.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"No", "Yes"}));
    EXPECT_EQ(text, "Keep <B> and & as they are?") << "shown as plain text";
    EXPECT_EQ(icon, QMessageBox::Question);
    // The first box was answered with No, so only the second can have left IDYES here.
    EXPECT_EQ(dialog.answer, IDYES) << "the second box took its default button";
}

TEST_F(QtDisplayTest, AnExceptionEndsTheActionOnlyAndIsShown) {
    QString shown;
    bool stillOpen = false;
    display.AddStep([&] { qttest::ClickOn(Widget(kFail)); });
    display.AddStep([&] {
        // Without a box the text stays empty, and the check after Run reports it.
        if (QMessageBox* box = qttest::OpenMessageBox()) {
            shown = box->text();
            qttest::ClickOn(box->button(QMessageBox::Ok));
        }
    });
    // Queued after the box is answered, so it tells whether the dialog's own loop outlived the
    // exception.
    display.AddStep([&] { stillOpen = mfc::IsInModalLoop(dialog.m_hWnd); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(shown.contains("the page could not be written")) << shown.toStdString();
    EXPECT_TRUE(stillOpen);
}

TEST_F(QtDisplayTest, ANestedModalDialogTakesTheInputUntilItEnds) {
    bool innerIsOwnWindow = false;
    bool outerBlocked = false;
    display.AddStep([&] { qttest::ClickOn(Widget(kNested)); });
    display.AddStep([&] {
        HWND inner = mfc::ActiveModalWindow();
        innerIsOwnWindow = inner != dialog.m_hWnd && display.WidgetOf(inner)->isWindow();
        outerBlocked = QApplication::activeModalWidget() == display.WidgetOf(inner);
        // The id now resolves to the inner dialog's edit; the outer one's stays empty until the
        // inner dialog has ended.
        qttest::TypeInto(Widget(kName), "inner");
        EXPECT_EQ(QApplication::activeWindow(), display.WidgetOf(inner))
            << "the inner dialog is the active window";
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    });
    // Enter presses the inner dialog's default OK, whose OnOK stores "inner" before the outer
    // handler copies it.
    display.AddStep([&] { QTest::keyClick(Widget(kName), Qt::Key_Return); });
    display.AddStep([&] {
        EXPECT_EQ(QApplication::activeWindow(), display.WidgetOf(dialog.m_hWnd))
            << "the outer dialog is active again";
        // The same id means the outer edit again, now that the outer dialog is the innermost modal
        // window.
        qttest::TypeInto(Widget(kName), "outer");
    });
    display.AddStep([&] { QTest::keyClick(Widget(kName), Qt::Key_Return); });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(innerIsOwnWindow);
    EXPECT_TRUE(outerBlocked) << "the inner dialog is modal in Qt too";
    EXPECT_EQ(dialog.nestedResult, IDOK);
    EXPECT_EQ(dialog.nestedName, "inner");
    EXPECT_EQ(dialog.name, "outer");
}

TEST_F(QtDisplayTest, ClosingTheWindowIsCancel) {
    display.AddStep([&] { qttest::TypeInto(Widget(kName), "x"); });
    display.AddStep([&] { display.WidgetOf(dialog.m_hWnd)->close(); });
    // Steps left over when a dialog ends do not run, so reaching this one is itself the failure.
    display.AddStep([&] { ADD_FAILURE() << "the dialog stayed open after its window was closed"; });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.name, "");
}

// What the model changes shows in the widget at once.
struct MirrorCase {
    const char* name;
    int id;
    // Acts on the model's window only and never touches the widget.
    std::function<void(HWND)> change;
    // Must be false in a freshly opened dialog and true after the change.
    std::function<bool(QWidget*)> shows;
};

class QtDisplayMirrorTest : public QtDisplayTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(QtDisplayMirrorTest, ModelChangesShowAtOnce) {
    const MirrorCase& c = GetParam();
    // Both start at the opposite of what is expected, so the test fails if its step never ran.
    bool before = true;
    bool after = false;
    display.AddStep([&] {
        QWidget* widget = Widget(c.id);
        // All three calls share one step, with no return to the event loop between them. A display
        // that updated its widget later, from a queued event, would fail here.
        before = c.shows(widget);
        c.change(Item(c.id));
        after = c.shows(widget);
    });
    Run();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

// Each change starts from the opposite state of the new dialog: the texts are empty, the check box
// is clear and "em" is not yet in the list. The rectangle in Position is in pixels of the dialog's
// client area, not in dialog units.
INSTANTIATE_TEST_SUITE_P(
    Changes, QtDisplayMirrorTest,
    ::testing::Values(
        MirrorCase{"Text", kName, [](HWND h) { ::SetWindowText(h, "Tide Tables"); },
                   [](QWidget* w) { return static_cast<QLineEdit*>(w)->text() == "Tide Tables"; }},
        MirrorCase{"Disabled", kName, [](HWND h) { ::EnableWindow(h, FALSE); },
                   [](QWidget* w) { return !w->isEnabled(); }},
        MirrorCase{"Hidden", kBold, [](HWND h) { ::ShowWindow(h, SW_HIDE); },
                   [](QWidget* w) { return !w->isVisible(); }},
        MirrorCase{"ReadOnly", kName, [](HWND h) { ::SendMessage(h, EM_SETREADONLY, TRUE, 0); },
                   [](QWidget* w) { return static_cast<QLineEdit*>(w)->isReadOnly(); }},
        MirrorCase{"Password", kName, [](HWND h) { ::SendMessage(h, EM_SETPASSWORDCHAR, '*', 0); },
                   [](QWidget* w) { return static_cast<QLineEdit*>(w)->echoMode() == QLineEdit::Password; }},
        MirrorCase{"MaskedComboEditPart", kCode,
                   [](HWND h) { ::SendMessage(::GetDlgItem(h, IDC_COMBO_EDIT), EM_SETPASSWORDCHAR, '*', 0); },
                   [](QWidget* w) {
                       // lineEdit is null for a combo that cannot be edited, so the pointer is
                       // tested before its echo mode.
                       QLineEdit* line = static_cast<QComboBox*>(w)->lineEdit();
                       return line && line->echoMode() == QLineEdit::Password;
                   }},
        MirrorCase{"Check", kBold, [](HWND h) { ::SendMessage(h, BM_SETCHECK, BST_CHECKED, 0); },
                   [](QWidget* w) { return static_cast<QCheckBox*>(w)->isChecked(); }},
        MirrorCase{"Selection", kUnit, [](HWND h) { ::SendMessage(h, CB_SETCURSEL, 1, 0); },
                   [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText() == "percent"; }},
        MirrorCase{"Items", kUnit,
                   [](HWND h) { ::SendMessage(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("em")); },
                   [](QWidget* w) { return static_cast<QComboBox*>(w)->findText("em") >= 0; }},
        MirrorCase{"Focus", kRight, [](HWND h) { ::SetFocus(h); }, [](QWidget* w) { return w->hasFocus(); }},
        MirrorCase{"Position", kAsk, [](HWND h) { CWnd::FromHandle(h)->MoveWindow(3, 4, 70, 25); },
                   [](QWidget* w) { return w->geometry() == QRect(3, 4, 70, 25); }}),
    [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

// A tab control whose second tab cannot be chosen, as a sheet disables server tabs.
class SecondTabDisabled : public CTabCtrl {
public:
    // Refuses index 1 and leaves every other index to the base class.
    BOOL CanSelectItem(int nItem) const override { return nItem != 1 && CTabCtrl::CanSelectItem(nItem); }
};

TEST_F(QtDisplayTest, TabsShowTheModelsCaptionsAndDisabledTabsAndClicksSelectThem) {
    SecondTabDisabled tabs;
    QTabBar* bar = nullptr;
    QStringList captions;
    std::vector<bool> enabled;
    int afterDisabledClick = -1;
    int afterClick = -1;
    display.AddStep([&] {
        // The object is attached before the tabs are inserted, so that its CanSelectItem is
        // already in force when the display learns of them.
        tabs.SubclassWindow(Item(kTabs));
        for (const char* caption : {"&General", "Server", "Other"}) {
            tabs.InsertItem(tabs.GetItemCount(), caption);
        }
        bar = Widget(kTabs)->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->count(); ++i) {
            captions.push_back(bar->tabText(i));
            enabled.push_back(bar->isTabEnabled(i));
        }
        // Tab 0 is current after the first insertion. The click on tab 1 has to leave the
        // selection at 0, and the click on tab 2 then moves it to 2.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        afterDisabledClick = tabs.GetCurSel();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        afterClick = tabs.GetCurSel();
        EXPECT_EQ(bar->currentIndex(), 2);
        // Detaches the object while the control's window still exists; the dialog destroys that
        // window later.
        tabs.UnsubclassWindow();
    });
    Run();
    // The ampersand is expected to stay in the caption, since Qt marks a mnemonic with it as
    // Windows does.
    EXPECT_EQ(captions, QStringList({"&General", "Server", "Other"}));
    EXPECT_EQ(enabled, std::vector<bool>({true, false, true}));
    EXPECT_EQ(afterDisabledClick, 0) << "a disabled tab cannot be chosen";
    EXPECT_EQ(afterClick, 2);
}

TEST_F(QtDisplayTest, WidgetsStandAtTheModelsRectanglesInDialogUnitsOfTheFont) {
    QRect model;
    QRect shown;
    QSize client;
    QSize window;
    mfc::FontMetrics metrics;
    display.AddStep([&] {
        RECT r{};
        ::GetWindowRect(Item(kName), &r);
        // GetWindowRect answers in screen coordinates, while a child widget's geometry is relative
        // to its parent, so both corners are converted first.
        CWnd::FromHandle(dialog.m_hWnd)->ScreenToClient(&r);
        model = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        shown = Widget(kName)->geometry();
        ::GetClientRect(dialog.m_hWnd, &r);
        client = QSize(r.right, r.bottom);
        window = display.WidgetOf(dialog.m_hWnd)->size();
        // A horizontal unit is a quarter of the average character width, a vertical one an eighth
        // of the height. The far edges are converted and subtracted, not the sizes: with a height
        // of 17, 7 units give 14 and 19 give 40, so the edit is 26 pixels high, whereas 12 units
        // converted directly would give 25.
        metrics = display.GetFontMetrics(mfc::FontSpec{});
    });
    Run();
    EXPECT_EQ(shown, model);
    EXPECT_EQ(window, client);
    // The edit sits at 60, 7 dialog units with 100 x 12 of them.
    EXPECT_EQ(model, QRect(60 * metrics.averageCharWidth / 4, 7 * metrics.height / 8,
                           160 * metrics.averageCharWidth / 4 - 60 * metrics.averageCharWidth / 4,
                           19 * metrics.height / 8 - 7 * metrics.height / 8));
    const QFontMetrics qt(QApplication::font());
    EXPECT_EQ(metrics.height, qt.height()) << "an 8-point dialog face is the desktop's font at its size";
}

} // namespace

namespace {

// Each Tab press shows where the focus went: no two pictures in a row are the
// same, whatever kind of control (edit, combo, check box, radio, push button,
// tab bar) has the focus.
TEST_F(QtDisplayTest, TheFocusIsVisibleOnEveryControl) {
    std::vector<QImage> pictures;
    std::vector<int> focused;
    // Adds to both vectors together, so that an index means the same moment in each and a failure
    // can name the two controls.
    auto picture = [&] {
        focused.push_back(::GetDlgCtrlID(::GetFocus()));
        pictures.push_back(display.WidgetOf(mfc::ActiveModalWindow())->grab().toImage());
    };
    display.AddStep([&] {
        auto* tabs = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(Item(kTabs)));
        // The template creates the tab control empty; the captions give its bar tabs on which a
        // focus can show.
        tabs->InsertItem(0, "One");
        tabs->InsertItem(1, "Two");
        qttest::ClickOn(Widget(kName));
    });
    display.AddStep(picture);
    // Nine presses lead from Name through Unit, Bold, Left, Ask, Fail, More, the tabs and Code to
    // OK, which makes ten pictures with the first one.
    for (int i = 0; i < 9; ++i) {
        display.AddStep([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        display.AddStep(picture);
    }
    EXPECT_EQ(Run(), IDCANCEL);
    // Stops the test if steps were lost, since fewer pictures would mean fewer comparisons.
    ASSERT_EQ(pictures.size(), 10u);
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_NE(pictures[i - 1], pictures[i])
            << "focus moved from #" << focused[i - 1] << " to #" << focused[i] << " and nothing showed it";
    }
}

// An edit reached by Tab, Shift+Tab or a mnemonic has its text selected:
// typing replaces it rather than appending to it.
TEST_F(QtDisplayTest, TypingIntoAnEditReachedByTheKeyboardReplacesItsText) {
    struct Reach {
        const char* how;
        std::function<void()> keys;
    };
    // Both ways start from Unit, one stop after the name field: one steps back to it, the other
    // goes through its label's letter.
    const std::vector<Reach> ways = {
        {"Shift+Tab",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Alt+N", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); }},
    };
    std::vector<std::string> texts;
    // Typing leaves the cursor behind "4px" with nothing selected, so an edit that did not select
    // on return would end up as "4px6".
    display.AddStep([&] { qttest::TypeInto(Widget(kName), "4px"); });
    for (const Reach& way : ways) {
        display.AddStep([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        display.AddStep(way.keys);
        display.AddStep([&] { QTest::keyClicks(QApplication::focusWidget(), "6"); });
        display.AddStep([&] {
            // Reads the result first, then puts "4px" back, so the next way starts with the same
            // text and the focus in the name field.
            texts.push_back(mfc::WindowText(Item(kName)));
            qttest::TypeInto(Widget(kName), "4px");
        });
    }
    EXPECT_EQ(Run(), IDCANCEL);
    // The outer parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ(texts, (std::vector<std::string>{"6", "6"}));
}

} // namespace
