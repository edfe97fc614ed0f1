// Buttons, edits, list views and tab controls: check states and radio groups,
// read-only edits, user typing, rows and cells, tabs that refuse selection.

#include "platform/mfc/Button.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/UserInput.h"
#include "tests/support/WindowTestSupport.h"

using namespace wndtest;

namespace {

// Drives buttons, edits, list views, tabs, list boxes and grids as a user or a program would, and
// checks both the resulting state and what the parent was told. The controls are children of a
// RecordingDialog, which keeps notifications as strings such as "5:BN_CLICKED", control id first.
// Take returns what has gathered and empties the record, so tests call it before a step to drop
// earlier entries and after it to read that step's own. The last test runs a queue of scripted
// actions against a modal dialog instead.
class ControlTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(
            m_parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override {
        m_parent.DestroyWindow();
        ModelTest::TearDown();
    }
    // WS_VISIBLE is always added here, so a test that needs a hidden control has to call
    // CreateChild itself.
    HWND Add(const char* cls, const char* text, DWORD style, int id) {
        return CreateChild(cls, text, WS_VISIBLE | style, m_parent.m_hWnd, id);
    }
    RecordingDialog m_parent;
};

// Clicks and the states they lead to, for each kind of check box.
struct ClickCase {
    const char* name;
    DWORD style;
    std::vector<int> states; // after each click
};

class CheckClickTest : public ControlTest, public ::testing::WithParamInterface<ClickCase> {};

// One box takes all the clicks in turn, so each expected state builds on the one before. The
// parent must see one BN_CLICKED per click even where the state stays put, as with the manual box.
TEST_P(CheckClickTest, ClickAdvancesTheState) {
    const ClickCase& c = GetParam();
    HWND box = Add("BUTTON", "box", c.style, 5);
    for (int expected : c.states) {
        ASSERT_TRUE(mfc::Click(box).ok);
        EXPECT_EQ(::SendMessage(box, BM_GETCHECK, 0, 0), expected) << c.name;
    }
    std::vector<std::string> clicks = m_parent.Take();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "5:BN_CLICKED"), static_cast<long>(c.states.size()));
}

// A three-state box goes from 0 to 1, 2 and back to 0, while a radio button that is already on
// stays on. The lambda turns each name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CheckClickTest,
                         ::testing::Values(ClickCase{"auto", BS_AUTOCHECKBOX, {1, 0, 1}},
                                           ClickCase{"auto3", BS_AUTO3STATE, {1, 2, 0, 1}},
                                           ClickCase{"manual", BS_CHECKBOX, {0, 0}}, // the parent decides
                                           ClickCase{"autoradio", BS_AUTORADIOBUTTON, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, SetCheckOnATwoStateBoxTreatsMixedAsChecked) {
    CButton box;
    ASSERT_TRUE(box.Create("b", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 10, 10), &m_parent, 1));
    // A two-state box has no mixed state to store, so the value 2 is kept as 1.
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(m_parent.Take().empty()) << "SetCheck sends no BN_CLICKED";
}

// A group runs from one WS_GROUP button up to the next, so a, b and c belong together and x starts
// its own. Clicking a, x and then c must clear a but leave x checked.
TEST_F(ControlTest, AutoRadioButtonsUncheckTheirGroupOnly) {
    HWND a = Add("BUTTON", "a", BS_AUTORADIOBUTTON | WS_GROUP, 11);
    HWND b = Add("BUTTON", "b", BS_AUTORADIOBUTTON, 12);
    HWND c = Add("BUTTON", "c", BS_AUTORADIOBUTTON, 13);
    HWND x = Add("BUTTON", "x", BS_AUTORADIOBUTTON | WS_GROUP, 14); // a second group
    ASSERT_TRUE(mfc::Click(a).ok);
    mfc::InputResult clickX = mfc::Click(x);
    ASSERT_TRUE(clickX.ok) << clickX.reason;
    ASSERT_TRUE(mfc::Click(c).ok);
    auto check = [](HWND h) { return static_cast<int>(::SendMessage(h, BM_GETCHECK, 0, 0)); };
    EXPECT_EQ((std::vector<int>{check(a), check(b), check(c), check(x)}), (std::vector<int>{0, 0, 1, 1}));
    // The range ends at 13, so the checked x with id 14 does not count.
    EXPECT_EQ(m_parent.GetCheckedRadioButton(11, 13), 13);
}

struct SetCheckCase {
    const char* name;
    DWORD style;
    mfc::CheckState wanted;
    bool ok;
    // The number of BN_CLICKED the parent should see; it is checked for refused requests as well.
    int clicks;
};

class SetCheckTest : public ControlTest, public ::testing::WithParamInterface<SetCheckCase> {};

TEST_P(SetCheckTest, ClicksUntilTheStateOrRefuses) {
    const SetCheckCase& c = GetParam();
    HWND box = Add("BUTTON", "box", c.style, 5);
    mfc::InputResult r = mfc::SetCheck(box, c.wanted);
    EXPECT_EQ(r.ok, c.ok) << r.reason;
    std::vector<std::string> clicks = m_parent.Take();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "5:BN_CLICKED"), c.clicks);
    // After a refusal only the clicks are compared, since the wanted state was not reached.
    if (c.ok) {
        EXPECT_EQ(::SendMessage(box, BM_GETCHECK, 0, 0), static_cast<int>(c.wanted));
    }
}

// SetCheck gets there by clicking: On takes one click, and Mixed on a three-state box takes two, 0
// to 1 to 2. A state that already holds needs none, and Mixed on a two-state box is refused before
// any click. The manual box never changes by itself, so SetCheck gives up after three clicks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetCheckTest,
    ::testing::Values(SetCheckCase{"on", BS_AUTOCHECKBOX, mfc::CheckState::On, true, 1},
                      SetCheckCase{"off_already", BS_AUTOCHECKBOX, mfc::CheckState::Off, true, 0},
                      SetCheckCase{"mixed_two_state", BS_AUTOCHECKBOX, mfc::CheckState::Mixed, false, 0},
                      SetCheckCase{"mixed_three_state", BS_AUTO3STATE, mfc::CheckState::Mixed, true, 2},
                      SetCheckCase{"radio_off", BS_AUTORADIOBUTTON, mfc::CheckState::Off, true, 0},
                      SetCheckCase{"manual_never_changes", BS_CHECKBOX, mfc::CheckState::On, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// What a user cannot reach is refused with a reason, and nothing is sent.
struct ReachCase {
    const char* name;
    DWORD style;
    // Only a part of the refusal text, looked up with find, so the full wording may change around
    // it.
    const char* reason;
};

class ReachTest : public ControlTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, RefusesUnreachableControls) {
    const ReachCase& c = GetParam();
    // Made without Add, which would make the hidden case visible.
    HWND edit = CreateChild("EDIT", "old", c.style, m_parent.m_hWnd, 7);
    // Drops whatever creating the edit recorded, so that the empty record expected below speaks
    // for TypeText alone.
    m_parent.Take();
    mfc::InputResult r = mfc::TypeText(edit, "new");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    EXPECT_EQ(mfc::WindowText(edit), "old");
    EXPECT_TRUE(m_parent.Take().empty());
    const bool readOnly = (c.style & ES_READONLY) != 0;
    // This comes after the record was checked, because an edit that takes the focus sends
    // EN_SETFOCUS to its parent.
    EXPECT_EQ(mfc::Focus(edit).ok, readOnly) << "a read-only edit takes the focus; the others refuse it too";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReachTest,
                         ::testing::Values(ReachCase{"disabled", WS_VISIBLE | WS_DISABLED, "disabled"},
                                           ReachCase{"hidden", 0, "hidden"},
                                           ReachCase{"readonly", WS_VISIBLE | ES_READONLY, "read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, TypingSendsChangeNotificationsOnlyWhenTheTextChanges) {
    HWND edit = Add("EDIT", "", WS_TABSTOP, 7);
    m_parent.Take();
    ASSERT_TRUE(mfc::TypeText(edit, "abc").ok);
    // Typing takes the focus first and then sets the whole text in one go, giving a single update
    // and change pair for three characters.
    EXPECT_EQ(m_parent.Take(), (std::vector<std::string>{"7:EN_SETFOCUS", "7:EN_UPDATE", "7:EN_CHANGE"}));
    EXPECT_TRUE(::SendMessage(edit, EM_GETMODIFY, 0, 0));
    // TypeText replaces the text instead of adding to it, so the same string makes no change, and
    // the edit already has the focus. That leaves nothing to send.
    ASSERT_TRUE(mfc::TypeText(edit, "abc").ok);
    EXPECT_TRUE(m_parent.Take().empty());
    // A program's SetWindowText changes the text and clears the modified flag.
    ::SetWindowText(edit, "xyz");
    EXPECT_EQ(m_parent.Take(), (std::vector<std::string>{"7:EN_UPDATE", "7:EN_CHANGE"}));
    EXPECT_FALSE(::SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(ControlTest, EditLimitCaseAndReadOnlyMessages) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_UPPERCASE, CRect(0, 0, 50, 12), &m_parent, 8));
    // The limit cuts typed text: of abcdef only four characters get in, and ES_UPPERCASE turns
    // them into ABCD.
    edit.LimitText(4);
    ASSERT_TRUE(mfc::TypeText(edit.m_hWnd, "abcdef").ok);
    EXPECT_EQ(edit.GetWindowText(), "ABCD");
    // The end of a selection is exclusive, so 1 to 3 covers B and C, and clearing it leaves AD.
    edit.SetSel(1, 3);
    edit.Clear();
    EXPECT_EQ(edit.GetWindowText(), "AD");
    edit.SetReadOnly(TRUE);
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    // 0 to -1 selects the whole text, so a Clear that did work would leave the edit empty.
    edit.SetSel(0, -1);
    edit.Clear();
    EXPECT_EQ(edit.GetWindowText(), "AD") << "a read-only edit ignores WM_CLEAR";
}

TEST_F(ControlTest, APasswordEditFromItsStyleOrByMessage) {
    CEdit fromTemplate;
    ASSERT_TRUE(fromTemplate.Create(WS_VISIBLE | ES_PASSWORD, CRect(0, 0, 50, 12), &m_parent, 8));
    // The style alone, given at creation, supplies '*' without any call to SetPasswordChar.
    EXPECT_EQ(fromTemplate.GetPasswordChar(), '*');
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_VISIBLE, CRect(0, 14, 50, 26), &m_parent, 9));
    ASSERT_TRUE(mfc::TypeText(plain.m_hWnd, "tiger").ok);
    EXPECT_EQ(mfc::ShownText(plain.m_hWnd), "tiger");
    // Setting a character later also sets ES_PASSWORD. The '#' can be read back, but ShownText
    // gives bullets whatever the character is, and GetWindowText still returns the real text.
    plain.SetPasswordChar('#');
    EXPECT_TRUE(plain.GetStyle() & ES_PASSWORD);
    EXPECT_EQ(plain.GetPasswordChar(), '#');
    EXPECT_EQ(plain.GetWindowText(), "tiger");
    EXPECT_EQ(mfc::ShownText(plain.m_hWnd), "\u2022\u2022\u2022\u2022\u2022");
    // Zero undoes both halves, the character and the style bit.
    plain.SetPasswordChar(0);
    EXPECT_FALSE(plain.GetStyle() & ES_PASSWORD);
    EXPECT_EQ(plain.GetPasswordChar(), 0);
}

TEST_F(ControlTest, ListViewRowsCellsDataAndSelection) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 200, 100), &m_parent, 20));
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 80), 0);
    EXPECT_EQ(list.InsertColumn(1, "Value", LVCFMT_LEFT, 100), 1);
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.InsertItem(0, "width"), 0);
    EXPECT_EQ(list.InsertItem(1, "height"), 1);
    // Inserting at 0 shifts the earlier rows, so the order is now align 0, width 1, height 2. The
    // row numbers below refer to this order.
    EXPECT_EQ(list.InsertItem(0, "align"), 0);
    EXPECT_TRUE(list.SetItemText(1, 1, "100%"));
    EXPECT_TRUE(list.SetItemData(2, 99));
    EXPECT_EQ(list.GetItemText(1, 0), "width");
    EXPECT_EQ(list.GetItemText(1, 1), "100%");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemData(2), 99u);

    ASSERT_TRUE(mfc::SelectListRow(list.m_hWnd, 1).ok);
    // Under LVS_SINGLESEL choosing row 2 must drop row 1, and the focus mark moves along with the
    // selection.
    ASSERT_TRUE(mfc::SelectListRow(list.m_hWnd, 2).ok);
    EXPECT_EQ(list.GetSelectedCount(), 1u) << "single selection";
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
    // With align gone, width moves up to row 0 and brings its second cell with it. Two rows
    // remain, so row 5 is refused.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 1), "100%");
    EXPECT_FALSE(mfc::SelectListRow(list.m_hWnd, 5).ok);
}

TEST_F(ControlTest, TabControlItemsAndRefusedSelection) {
    class HalfDisabledTabs : public CTabCtrl {
    public:
        // Tab 1 is refused here, and the other indices still go through the base class check.
        BOOL CanSelectItem(int nItem) const override { return nItem != 1 && CTabCtrl::CanSelectItem(nItem); }
    } tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 100), &m_parent, 30));
    tabs.InsertItem(0, "General");
    tabs.InsertItem(1, "Disabled");
    tabs.InsertItem(2, "Advanced");
    // The first tab inserted becomes current without a call to select it.
    EXPECT_EQ(tabs.GetCurSel(), 0);

    char text[] = "Renamed";
    TCITEM item;
    // The mask tells the control which fields to read. Only the text is named, so the rest of the
    // structure can stay unset.
    item.mask = TCIF_TEXT;
    item.pszText = text;
    EXPECT_EQ(::SendMessage(tabs.m_hWnd, TCM_SETITEM, 2, reinterpret_cast<LPARAM>(&item)), TRUE);
    EXPECT_EQ(tabs.GetItemText(2), "Renamed");

    // The override has to hold on both routes, the control's own UserSelectItem and the SelectTab
    // helper, and a refusal leaves the current tab alone.
    EXPECT_FALSE(tabs.UserSelectItem(1));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_FALSE(mfc::SelectTab(tabs.m_hWnd, 1).ok);
    EXPECT_TRUE(tabs.UserSelectItem(2));
    EXPECT_EQ(tabs.GetCurSel(), 2);
}

TEST_F(ControlTest, ListBoxChoiceNotifiesWithLbsNotify) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY | LBS_SORT, CRect(0, 0, 100, 60), &m_parent, 40));
    list.AddString("pear");
    list.AddString("Apple");
    // LBS_SORT puts Apple before pear, so Apple is 0 and pear is 1 although pear was added first.
    EXPECT_EQ(list.FindStringExact(-1, "APPLE"), 0);
    m_parent.Take();
    ASSERT_TRUE(mfc::ChooseItemText(list.m_hWnd, "pear").ok);
    EXPECT_EQ(list.GetCurSel(), 1);
    std::vector<std::string> sent = m_parent.Take();
    // LBN_SELCHANGE has the number of CBN_SELCHANGE.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "40:CBN_SELCHANGE"), 1);
    EXPECT_FALSE(mfc::ChooseItemText(list.m_hWnd, "plum").ok);
}

// Grids take the script's grid actions through IGridAutomation.
class FakeGrid : public CListCtrl, public mfc::IGridAutomation {
public:
    // Accepted actions as verb:row:column:text, with the verb as its enum number.
    std::vector<std::string> calls;
    // Only Delete is checked against the row count, and a refused one is not recorded. Other verbs
    // are accepted for any row, which is why the test below can edit row 0 of a grid that holds no
    // rows.
    mfc::InputResult AutomateGrid(mfc::GridVerb verb, int row, int column, const std::string& text) override {
        if (verb == mfc::GridVerb::Delete && row >= GetItemCount()) {
            return mfc::InputResult::Refused("there is no row " + std::to_string(row));
        }
        calls.push_back(std::to_string(static_cast<int>(verb)) + ":" + std::to_string(row) + ":" +
                        std::to_string(column) + ":" + text);
        return mfc::InputResult::Ok();
    }
};

TEST_F(ControlTest, GridActionsReachTheGridAndOthersAreRefused) {
    auto t = Template({Item(50, "SysListView32", "", WS_TABSTOP | LVS_REPORT, 7, 7, 150, 60), Edit(51, 80),
                       Button(IDOK, "OK", 90, 100, BS_DEFPUSHBUTTON)});
    class GridDialog : public CDialog {
    public:
        using CDialog::CDialog;
        FakeGrid grid;
        // Ties the FakeGrid object to control 50 when the dialog exchanges data, so that a grid
        // action for that id finds an object with IGridAutomation behind it.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 50, grid); }
    } dlg(t);
    mfc::ActionQueue actions;
    mfc::Action edit;
    edit.kind = mfc::Action::Kind::Grid;
    edit.control = mfc::ControlRef::ById(50);
    edit.gridVerb = mfc::GridVerb::Edit;
    edit.row = 0;
    edit.column = 1;
    edit.text = "blue";
    actions.Add(edit);
    // Copies the whole edit action and changes just the target, so the refusal can only come from
    // control 51 being a plain edit. The line number is there to be found again in the failure.
    mfc::Action notGrid = edit;
    notGrid.control = mfc::ControlRef::ById(51);
    notGrid.line = 3;
    actions.Add(notGrid);
    mfc::HeadlessDisplay display(actions);
    // The scope must exist before DoModal so that the dialog runs on this display. Being declared
    // after the display, it is also destroyed first.
    mfc::DisplayScope scope(display);
    // The second action fails, and the dialog ends with IDCANCEL instead of waiting for input. The
    // first one was already carried out, so the grid holds exactly one call, in which the leading
    // 0 is GridVerb::Edit.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.grid.calls, (std::vector<std::string>{"0:0:1:blue"}));
    ASSERT_TRUE(display.Failure().has_value());
    EXPECT_EQ(display.Failure()->line, 3);
    EXPECT_NE(display.Failure()->reason.find("not a grid"), std::string::npos);
}

} // namespace
