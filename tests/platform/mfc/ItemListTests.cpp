// Combo boxes and list boxes keep their selection on the selected item while
// other items are inserted and deleted, and both answer the same errors.

#include "tests/support/WindowTestSupport.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ListBox.h"

using namespace wndtest;

namespace {

// The messages of one list-like control class.
struct ListKind {
    // The tests send these raw messages instead of calling the wrapper classes, so one test body
    // covers both controls.
    const char* className;
    DWORD style;
    UINT add, insert, remove, reset, getCount, getSel, setSel, getTextLen;
};

// The values are positional and must follow the order of the fields. Neither control has a sort
// style, so items stay where they are inserted and the indexes in the tests hold.
const ListKind kCombo{"COMBOBOX",      CBS_DROPDOWNLIST, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                      CB_RESETCONTENT, CB_GETCOUNT,      CB_GETCURSEL, CB_SETCURSEL,    CB_GETLBTEXTLEN};
const ListKind kListBox{"LISTBOX",       0,           LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                        LB_RESETCONTENT, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL,    LB_GETTEXTLEN};

class ItemListTest : public ModelTest, public ::testing::WithParamInterface<ListKind> {
protected:
    // Every test starts from the items a, b, c and d at 0 to 3 with nothing selected.
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(
            m_parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
        m_list = CreateChild(GetParam().className, "", WS_VISIBLE | GetParam().style, m_parent.m_hWnd, 10);
        ASSERT_NE(m_list, nullptr);
        for (const char* item : {"a", "b", "c", "d"}) {
            Send(GetParam().add, 0, reinterpret_cast<LPARAM>(item));
        }
    }
    void TearDown() override {
        // Destroys the list along with its parent, before the base class takes down its own state.
        m_parent.DestroyWindow();
        ModelTest::TearDown();
    }
    // Narrows the result to int so that the error codes of both controls compare as -1.
    int Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return static_cast<int>(::SendMessage(m_list, message, wParam, lParam));
    }
    CWnd m_parent;
    HWND m_list = nullptr;
};

TEST_P(ItemListTest, SelectionFollowsItsItem) {
    const ListKind& k = GetParam();
    // Each step works on the list the one before left, so their order matters. From a b c d with c
    // selected at 2, deleting b moves c to 1, inserting at 0 moves it to 2, inserting at 2 moves
    // it to 3, and deleting 3 removes c itself, which clears the selection.
    struct Step {
        const char* what;
        UINT message;
        int index;
        int selected; // after the step
    } steps[] = {
        {"delete after the selection", k.remove, 3, 2},       {"insert after the selection", k.insert, 3, 2},
        {"delete just before the selection", k.remove, 1, 1}, {"insert before the selection", k.insert, 0, 2},
        {"insert at the selection", k.insert, 2, 3},          {"delete the selection", k.remove, 3, -1},
    };
    ASSERT_EQ(Send(k.setSel, 2), 2);
    for (const Step& step : steps) {
        // The text matters just to the inserts; a delete takes nothing but the index.
        Send(step.message, static_cast<WPARAM>(step.index), reinterpret_cast<LPARAM>("new"));
        EXPECT_EQ(Send(k.getSel), step.selected) << step.what;
    }
    EXPECT_EQ(Send(k.getCount), 4);
    // Selects again first, since the last step cleared the selection and the reset would otherwise
    // have nothing to clear.
    Send(k.setSel, 1);
    Send(k.reset);
    EXPECT_EQ(Send(k.getSel), -1);
    EXPECT_EQ(Send(k.getCount), 0);
}

TEST_P(ItemListTest, ErrorAnswers) {
    const ListKind& k = GetParam();
    // Four items make 3 the last valid index for a delete, while an insert also accepts 4, the
    // count, as a position at the end. The refused calls come first and must not change the count.
    EXPECT_EQ(Send(k.remove, 4), -1) << "delete past the end";
    EXPECT_EQ(Send(k.insert, 5, reinterpret_cast<LPARAM>("x")), -1) << "insert past the end";
    EXPECT_EQ(Send(k.insert, 4, reinterpret_cast<LPARAM>("x")), 4) << "insert at the end";
    EXPECT_EQ(Send(k.add, 0, 0), -1) << "add a null text";
    EXPECT_EQ(Send(k.getTextLen, static_cast<WPARAM>(-1)), -1) << "length of -1";
    EXPECT_EQ(Send(k.setSel, 9), -1) << "select past the end";
    EXPECT_EQ(Send(k.getSel), -1) << "a failed selection clears it";
}

// The list box's data exchange reads the selected item's text, the whole of it.
TEST_F(ModelTest, ListBoxStringExchangeReadsTheSelectedItem) {
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 100, 60), &dialog, 40));
    // Long enough to show a text that was cut to a fixed buffer.
    const std::string longItem(300, 'x');
    for (const char* item : {"alpha", "beta", longItem.c_str()}) {
        list.AddString(item);
    }
    // Not empty, so the test can tell a cleared value from one that was left untouched.
    CString value = "stale";
    // TRUE copies from the control to the variable and FALSE, used below, from the variable to the
    // control.
    CDataExchange save(&dialog, TRUE);
    DDX_LBString(&save, 40, value);
    EXPECT_EQ(value, "") << "nothing selected";
    list.SetCurSel(2);
    DDX_LBString(&save, 40, value);
    EXPECT_EQ(std::string(value.GetString()), longItem);

    // "BE" finds "beta", so the match takes a prefix and ignores case. Item 2 was selected before,
    // so the selection really has to move.
    value = "BE";
    CDataExchange load(&dialog, FALSE);
    DDX_LBString(&load, 40, value);
    EXPECT_EQ(list.GetCurSel(), 1) << "loading selects the first item that starts with the value";
    dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Controls, ItemListTest, ::testing::Values(kCombo, kListBox),
                         [](const auto& info) { return std::string(info.param.className); });

} // namespace
