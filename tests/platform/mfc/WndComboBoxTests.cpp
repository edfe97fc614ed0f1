// Combo box semantics the pages rely on: exact and prefix search ignoring case,
// sorting, the two drop-down kinds, item data and the error answers.

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/UserInput.h"
#include "tests/support/WindowTestSupport.h"

using namespace wndtest;

namespace {

// Checks the list, text and selection behaviour of a combo box. The fixture gives each test a
// visible popup as parent, and Make builds a combo as its child and fills it through AddString.
// The tests then compare returned indices, window text and the current selection, working either
// through the combo's own methods or through the mfc input helpers, which answer with ok and a
// reason. The combos are locals of the test bodies, so those objects go out of scope before
// TearDown destroys the parent.
class ComboTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(
            m_parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    }
    void TearDown() override {
        m_parent.DestroyWindow();
        ModelTest::TearDown();
    }
    // With CBS_SORT the combo picks each place itself, so indices can differ from the order of the
    // arguments: beta, Alpha, gamma end up as Alpha 0, beta 1, gamma 2. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    void Make(CComboBox& combo, DWORD style, std::initializer_list<const char*> items) {
        ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | style, CRect(0, 0, 100, 80), &m_parent, 10));
        for (const char* item : items) {
            combo.AddString(item);
        }
    }
    CWnd m_parent;
};

struct FindCase {
    const char* find;
    // The search begins at the item after this index, so -1 begins at item 0. The item at the
    // index itself is looked at last, after the wrap.
    int startAfter;
    int exact;  // expected CB_FINDSTRINGEXACT
    int prefix; // expected CB_FINDSTRING
};

class ComboFindTest : public ComboTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(ComboFindTest, FindsIgnoringCase) {
    const FindCase& c = GetParam();
    CComboBox combo;
    // Without CBS_SORT the indices follow this order: Left 0, left-top 1, Right 2, Center 3, RIGHT
    // 4. The expected numbers in the cases depend on it.
    Make(combo, CBS_DROPDOWN, {"Left", "left-top", "Right", "Center", "RIGHT"});
    EXPECT_EQ(combo.FindStringExact(c.startAfter, c.find), c.exact) << c.find;
    EXPECT_EQ(combo.FindString(c.startAfter, c.find), c.prefix) << c.find;
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboFindTest,
                         ::testing::Values(FindCase{"left", -1, 0, 0},     // case ignored
                                           FindCase{"LEFT-TOP", -1, 1, 1}, // whole string
                                           FindCase{"lef", -1, CB_ERR, 0}, // prefix only for FINDSTRING
                                           FindCase{"left", 0, 0, 1},      // starts after the index, wraps
                                           FindCase{"right", 2, 4, 4},     // the second RIGHT
                                           FindCase{"right", 4, 2, 2},     // wraps to the first
                                           FindCase{"Centre", -1, CB_ERR, CB_ERR},
                                           FindCase{"Left ", -1, CB_ERR, CB_ERR})); // a blank is a character

TEST_F(ComboTest, SortedComboOrdersIgnoringCaseAndKeepsSelectionOnItsItem) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST | CBS_SORT, {"beta", "Alpha", "gamma"});
    ASSERT_EQ(combo.SetCurSel(1), 1); // "beta"
    // ALPHA2 sorts right after Alpha and takes index 1, which moves beta to 2. Delta then falls
    // between beta and gamma at 3.
    EXPECT_EQ(combo.AddString("ALPHA2"), 1);
    EXPECT_EQ(combo.AddString("Delta"), 3);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString s;
        combo.GetLBText(i, s);
        items.emplace_back(s.GetString());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "Delta", "gamma"}));
    // The selection was set as index 1 and now reads 2, because it belongs to the item and moves
    // when something is inserted before it.
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetWindowText(), "beta");
    // InsertString puts an item where it is told, sorted or not.
    EXPECT_EQ(combo.InsertString(0, "zeta"), 0);
}

TEST_F(ComboTest, DropDownListTextIsAlwaysTheSelectedItem) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {"one", "two"});
    EXPECT_EQ(combo.GetWindowText(), "");
    combo.SetWindowText("TWO"); // selects the matching item
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetWindowText(), "two");
    combo.SetWindowText("three"); // not an item: nothing changes
    EXPECT_EQ(combo.GetWindowText(), "two");
    EXPECT_EQ(combo.GetEditCtrl(), nullptr);
    // Item 1 is the selected one. Deleting it leaves no selection rather than passing it to a
    // neighbour, and the text goes with it.
    combo.DeleteString(1);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
    mfc::InputResult typed = mfc::TypeText(combo.m_hWnd, "one");
    EXPECT_FALSE(typed.ok);
    EXPECT_NE(typed.reason.find("drop-down list"), std::string::npos) << typed.reason;
}

TEST_F(ComboTest, DropDownComboKeepsFreeTextInItsEditPart) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWN, {"one", "two"});
    CEdit* edit = combo.GetEditCtrl();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetDlgCtrlID(), IDC_COMBO_EDIT);
    combo.SetWindowText("free text");
    EXPECT_EQ(combo.GetWindowText(), "free text");
    // The text equals neither item, so free text leaves the combo without a selection.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetCurSel(0);
    EXPECT_EQ(combo.GetWindowText(), "one");
    ASSERT_TRUE(mfc::TypeText(combo.m_hWnd, "TWO").ok);
    // The typed capitals stay as they are although the matching item is "two"; only the selection
    // follows the match, not the spelling.
    EXPECT_EQ(combo.GetWindowText(), "TWO");
    EXPECT_EQ(combo.GetCurSel(), 1) << "the list follows the text that equals an item";
    // A read-only edit part refuses typing.
    edit->SetReadOnly(TRUE);
    EXPECT_FALSE(mfc::TypeText(combo.m_hWnd, "x").ok);
}

TEST_F(ComboTest, AMaskedEditPartShowsBulletsAndStillTakesTyping) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWN | CBS_SORT, {"pwVar"});
    CEdit* edit = combo.GetEditCtrl();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(mfc::IsTextMasked(combo.m_hWnd));
    EXPECT_EQ(edit->GetPasswordChar(), 0);
    // The mask is set on the edit part, yet IsTextMasked and ShownText are asked with the combo's
    // handle, so they have to look through to that child.
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->GetPasswordChar(), '*');
    EXPECT_TRUE(edit->GetStyle() & ES_PASSWORD) << "the edit part's style, not the combo's";
    EXPECT_FALSE(combo.GetStyle() & ES_PASSWORD);
    EXPECT_TRUE(mfc::IsTextMasked(combo.m_hWnd));

    // The text has five characters but six bytes in UTF-8, so the five bullets expected below show
    // that characters are counted, not bytes.
    ASSERT_TRUE(mfc::TypeText(combo.m_hWnd, "ti\u00e4er").ok) << "a script types a password as before";
    EXPECT_EQ(combo.GetWindowText(), "ti\u00e4er") << "the program reads the text itself";
    EXPECT_EQ(mfc::ShownText(combo.m_hWnd), "\u2022\u2022\u2022\u2022\u2022") << "a bullet a character";
    // A refused pick does not repeat what was asked for: it may be the password.
    const mfc::InputResult refused = mfc::ChooseItemText(combo.m_hWnd, "tiger");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason.find("tiger"), std::string::npos) << refused.reason;
    EXPECT_TRUE(mfc::ChooseItemText(combo.m_hWnd, "pwVar").ok) << "choosing an item works as before";

    // A zero character takes the mask off again, and the item chosen just before becomes readable.
    edit->SetPasswordChar(0);
    EXPECT_FALSE(mfc::IsTextMasked(combo.m_hWnd));
    EXPECT_EQ(mfc::ShownText(combo.m_hWnd), "pwVar");
}

TEST_F(ComboTest, ItemDataAndErrorAnswers) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {"a", "b"});
    EXPECT_EQ(combo.SetItemData(1, 77), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(1), 77u);
    // Inserting at 0 pushes "b" from index 1 to 2, and its 77 has to move along.
    combo.InsertString(0, "first");
    EXPECT_EQ(combo.GetItemData(2), 77u) << "item data moves with its item";

    struct ErrCase {
        const char* what;
        // The calls run in order while the array is being filled, before the loop checks anything.
        // The list holds first, a and b at this point, so 3 is the first index past the end.
        // GetItemData returns an unsigned type, hence the cast before comparing with CB_ERR.
        int result;
    } cases[] = {
        {"GetLBTextLen past end", combo.GetLBTextLen(3)},
        {"SetItemData past end", combo.SetItemData(9, 1)},
        {"GetItemData of -1", static_cast<int>(combo.GetItemData(-1))},
        {"DeleteString past end", combo.DeleteString(9)},
        {"InsertString past end", combo.InsertString(9, "x")},
        {"SetCurSel past end", combo.SetCurSel(9)},
        {"SetCurSel -1", combo.SetCurSel(-1)},
        {"SelectString of no item", combo.SelectString(-1, "zzz")},
        {"AddString of null", combo.AddString(nullptr)},
    };
    for (const ErrCase& c : cases) {
        EXPECT_EQ(c.result, CB_ERR) << c.what;
    }
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "an invalid SetCurSel clears the selection";
}

TEST_F(ComboTest, FullComboAnswersErrSpace) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWNLIST, {});
    // Equal strings are all kept as separate items, so each AddString returns the count from
    // before the call.
    for (int i = 0; i < CB_MAXITEMS; ++i) {
        ASSERT_EQ(combo.AddString("x"), i);
    }
    // A full list answers CB_ERRSPACE, which is a different value from the CB_ERR given for bad
    // arguments.
    EXPECT_EQ(combo.AddString("one too many"), CB_ERRSPACE);
    EXPECT_EQ(combo.GetCount(), CB_MAXITEMS);
}

TEST_F(ComboTest, ResetContentEmptiesListAndText) {
    CComboBox combo;
    Make(combo, CBS_DROPDOWN, {"a", "b"});
    // Selecting "b" first puts text into the edit part, so the empty text below proves that
    // ResetContent clears it too.
    combo.SetCurSel(1);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
}

} // namespace
