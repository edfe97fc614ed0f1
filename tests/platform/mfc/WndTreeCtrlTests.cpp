// The tree view: items with children and data, sorted insertion, stale handles,
// selection and expansion with their notifications, and a user's choice by path.

#include "platform/mfc/TreeCtrl.h"
#include "platform/mfc/UserInput.h"
#include "tests/support/WindowTestSupport.h"

using namespace wndtest;

namespace {

// Records the tree notifications as "code:item text" and can refuse selection changes.
class TreeParent : public CDialog {
public:
    std::vector<std::string> seen;
    bool refuseSelection = false;
    // Held by the parent so that OnNotify can turn the item handles in a notification into text.
    CTreeCtrl tree;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        auto* info = reinterpret_cast<NMTREEVIEW*>(lParam);
        // A deletion describes its item in itemOld, whereas the other codes handled here describe
        // theirs in itemNew.
        const HTREEITEM item = info->hdr.code == TVN_DELETEITEM ? info->itemOld.hItem : info->itemNew.hItem;
        // The item is null when the selection is being cleared, which is logged as an empty text,
        // for example "changing:".
        const std::string text = item ? static_cast<LPCTSTR>(tree.GetItemText(item)) : "";
        switch (info->hdr.code) {
        case TVN_SELCHANGING:
            // The action tells a user's click from a SelectItem call in code; only the click gets
            // the ":mouse" suffix.
            seen.push_back("changing:" + text + (info->action == TVC_BYMOUSE ? ":mouse" : ""));
            *pResult = refuseSelection;
            // TRUE says that *pResult holds the answer, and a nonzero answer to TVN_SELCHANGING
            // keeps the old selection. Returning here also keeps the base class from replacing
            // that answer.
            return TRUE;
        case TVN_SELCHANGED:
            seen.push_back("changed:" + text);
            break;
        case TVN_ITEMEXPANDING:
            seen.push_back("expanding:" + text);
            break;
        case TVN_DELETEITEM:
            // The item's text can still be read at this point, and lParam carries its item data,
            // so the entry for Account ends in 7.
            seen.push_back("deleted:" + text + ":" + std::to_string(info->itemOld.lParam));
            break;
        default:
            break;
        }
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
};

class TreeTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(
            m_parent.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(m_parent.tree.Create(WS_VISIBLE | WS_TABSTOP | TVS_HASLINES, CRect(0, 0, 200, 200),
                                         &m_parent, 1094));
        // local / num / NumberGuessBean, local / bank / Account and Teller, remote
        m_local = Tree().InsertItem("local");
        // TVI_SORT places an item by its text among its siblings, so bank goes in front of num
        // although it is inserted later.
        HTREEITEM num = Tree().InsertItem("num", m_local, TVI_SORT);
        m_bank = Tree().InsertItem("bank", m_local, TVI_SORT);
        Tree().InsertItem("NumberGuessBean", num);
        m_account = Tree().InsertItem("Teller", m_bank);
        // TVI_FIRST puts Account ahead of the existing Teller, and m_account ends up naming
        // Account, which the tests rely on.
        m_account = Tree().InsertItem("Account", m_bank, TVI_FIRST);
        // A nonzero value, so that it stands apart from the 0 of items whose data was never set.
        Tree().SetItemData(m_account, 7);
        Tree().InsertItem("remote");
    }
    void TearDown() override {
        m_parent.DestroyWindow();
        ModelTest::TearDown();
    }
    CTreeCtrl& Tree() { return m_parent.tree; }
    // Hands over the entries and leaves the list empty, so each check covers only what happened
    // since the last Take.
    std::vector<std::string> Take() { return std::exchange(m_parent.seen, {}); }

    TreeParent m_parent;
    HTREEITEM m_local = nullptr;
    HTREEITEM m_bank = nullptr;
    HTREEITEM m_account = nullptr;
};

TEST_F(TreeTest, ItemsChildrenOrderAndData) {
    // Three under bank's branch (bank, Teller, Account), two under num's (num, NumberGuessBean),
    // plus local and remote.
    EXPECT_EQ(Tree().GetCount(), 7U);
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "local");
    EXPECT_EQ(Tree().GetItemText(Tree().GetNextSiblingItem(Tree().GetRootItem())), "remote");
    // TVI_SORT put bank before num; TVI_FIRST put Account before Teller.
    EXPECT_EQ(Tree().GetChildItem(m_local), m_bank);
    EXPECT_EQ(Tree().GetItemText(Tree().GetNextSiblingItem(m_account)), "Teller");
    EXPECT_EQ(Tree().GetPrevSiblingItem(m_account), nullptr);
    EXPECT_EQ(Tree().GetParentItem(m_account), m_bank);
    EXPECT_EQ(Tree().GetItemData(m_account), 7U);
    EXPECT_TRUE(Tree().ItemHasChildren(m_bank));
    EXPECT_FALSE(Tree().ItemHasChildren(m_account));
    EXPECT_EQ(mfc::TreeItemPath(Tree().m_hWnd, m_account), "local/bank/Account");

    // Long enough to show that neither setting nor reading the text cuts it at a small fixed
    // buffer.
    const std::string longText(1000, 'x');
    ASSERT_TRUE(Tree().SetItemText(m_account, longText.c_str()));
    EXPECT_EQ(Tree().GetItemText(m_account), longText.c_str());
}

TEST_F(TreeTest, DeletingTellsEachItemAndRefusesItsHandleAfterwards) {
    // Puts the selection inside the branch about to be deleted, so the deletion has to clear it
    // first.
    ASSERT_TRUE(Tree().SelectItem(m_account));
    Take();
    ASSERT_TRUE(Tree().DeleteItem(m_bank));
    // The selection is cleared before any item goes, giving two entries without text. Then the
    // children are reported in sibling order and their parent last, so a handler can free item
    // data from the leaves upward.
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing:", "changed:", "deleted:Account:7",
                                                "deleted:Teller:0", "deleted:bank:0"}));
    EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
    // Deleting bank takes its two children along: 7 - 3 = 4.
    EXPECT_EQ(Tree().GetCount(), 4U);
    // Handles of deleted items stay known to callers, so each use must be refused, including that
    // of a child deleted only through its parent.
    EXPECT_FALSE(Tree().DeleteItem(m_bank));
    EXPECT_FALSE(Tree().SelectItem(m_account));
    EXPECT_EQ(Tree().GetItemText(m_account), "");
    ASSERT_TRUE(Tree().DeleteAllItems());
    EXPECT_EQ(Tree().GetCount(), 0U);
    EXPECT_EQ(Tree().GetRootItem(), nullptr);
}

TEST_F(TreeTest, SelectionNotifiesAndCanBeRefused) {
    ASSERT_TRUE(Tree().SelectItem(m_local));
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing:local", "changed:local"}));
    EXPECT_TRUE(Tree().SelectItem(m_local)); // no change, no notification
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Tree().GetItemState(m_local, TVIS_SELECTED), TVIS_SELECTED);

    m_parent.refuseSelection = true;
    // A refused change makes SelectItem return FALSE and leaves local selected.
    EXPECT_FALSE(Tree().SelectItem(m_account));
    EXPECT_EQ(Tree().GetSelectedItem(), m_local);
}

// A user's choice by path: each item above is opened, the last one clicked.
TEST_F(TreeTest, ChoosingAPathOpensTheItemsAboveAndClicksTheLast) {
    ASSERT_TRUE(mfc::ChooseItemText(Tree().m_hWnd, "local/bank/Account").ok);
    EXPECT_EQ(Tree().GetSelectedItem(), m_account);
    // Items above are expanded from the root down before the click, and the click carries the
    // mouse action, unlike a SelectItem call.
    EXPECT_EQ(Take(), (std::vector<std::string>{"expanding:local", "expanding:bank", "changing:Account:mouse",
                                                "changed:Account"}));
    EXPECT_EQ(Tree().GetItemState(m_bank, TVIS_EXPANDED), TVIS_EXPANDED);

    ASSERT_TRUE(mfc::ChooseTreePath(Tree().m_hWnd, "LOCAL/num").ok); // case is a fallback
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "num");

    // These are a missing last item, a missing root item, an empty step in the middle and an empty
    // path; none may fall back to a partial match.
    for (const char* missing : {"local/bank/Vault", "nowhere", "local//Account", ""}) {
        const mfc::InputResult result = mfc::ChooseTreePath(Tree().m_hWnd, missing);
        EXPECT_FALSE(result.ok) << missing;
    }
    // The reason names the control by the id given in SetUp and quotes the whole path, not just
    // the step that failed.
    EXPECT_EQ(mfc::ChooseTreePath(Tree().m_hWnd, "local/bank/Vault").reason,
              "#1094 has no item \"local/bank/Vault\"");
    // Failed choices leave the earlier selection in place.
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "num");

    Tree().EnableWindow(FALSE);
    // The item exists, so the refusal can only come from the disabled control.
    EXPECT_FALSE(mfc::ChooseTreePath(Tree().m_hWnd, "remote").ok);
}

} // namespace
