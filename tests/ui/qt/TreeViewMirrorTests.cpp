// The tree view on the Qt display: the model's items, open items and selection
// show at once; a person's click on an item or its button reaches the model as
// the mouse's notifications.

#include "platform/mfc/Dialog.h"
#include "platform/mfc/TreeCtrl.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/QtDisplay.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Identifies the tree both in the template and in the GetDlgItem lookup, so the two must agree.
constexpr int kTree = 1094;

// Built on the first call and shared afterwards. Besides the tree it holds an OK button, which the
// test needs to end the modal loop.
const mfc::DialogTemplate& TreeTemplate() {
    static const mfc::DialogTemplate t = [] {
        mfc::DialogTemplate t;
        t.id = 901;
        t.caption = "Components";
        t.fontFace = "MS Sans Serif";
        t.fontPointSize = 8;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        t.cx = 200;
        t.cy = 140;
        t.items = {
            wndtest::Item(kTree, "SysTreeView32", "",
                          WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 7, 7, 186,
                          100),
            wndtest::Item(IDOK, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 118, 50, 14),
        };
        return t;
    }();
    return t;
}

// Counts the selection changes made by the mouse.
class TreeDialog : public CDialog {
public:
    TreeDialog() : CDialog(TreeTemplate()) {}
    int mouseSelections = 0;

protected:
    // Selections made by code carry another action and are not counted. The action is read only
    // after the code has matched, since other notifications need not carry an NMTREEVIEW.
    // Everything still goes on to CDialog.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const auto* info = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (info->hdr.code == TVN_SELCHANGED && info->action == TVC_BYMOUSE) {
            ++mouseSelections;
        }
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
};

// Both steps are queued before DoModal, which blocks, and run while the dialog is open. The first
// one stores what it sees in locals, and these are compared once the dialog has closed.
TEST(TreeViewMirrorTest, ModelAndPersonSeeTheSameTree) {
    qttest::OffscreenApplication();
    mfc::DiscardPendingMessages();
    tagprops::qt::QtDisplay display;
    TreeDialog dialog;
    QStringList topTexts;
    QString modelSelection;
    bool expandedShown = false;
    HTREEITEM clicked = nullptr;
    HTREEITEM account = nullptr;
    bool modelExpandedAfterClick = false;
    display.AddStep([&] {
        HWND hTree = ::GetDlgItem(mfc::ActiveModalWindow(), kTree);
        auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hTree));
        auto* widget = qobject_cast<QTreeWidget*>(qttest::WidgetOf(display, hTree));
        // A failed assertion leaves only this lambda; the next step still presses OK, so the test
        // cannot hang in DoModal.
        ASSERT_NE(widget, nullptr);
        // Builds local > bank > Account, with "remote" as the second top-level item.
        HTREEITEM local = tree->InsertItem("local");
        HTREEITEM bank = tree->InsertItem("bank", local);
        account = tree->InsertItem("Account", bank);
        tree->InsertItem("remote");
        for (int i = 0; i < widget->topLevelItemCount(); ++i) {
            topTexts.push_back(widget->topLevelItem(i)->text(0));
        }
        // Account lies two levels down, so both "local" and "bank" must be open in the widget for
        // it to show.
        tree->EnsureVisible(account);
        expandedShown =
            widget->topLevelItem(0)->isExpanded() && widget->topLevelItem(0)->child(0)->isExpanded();
        // Selected by code, so it must appear in the widget without adding to mouseSelections.
        tree->SelectItem(local);
        modelSelection = widget->currentItem() ? widget->currentItem()->text(0) : QString();

        // A person clicks Account, then closes "local" with its button.
        widget->setCurrentItem(widget->topLevelItem(0)->child(0)->child(0));
        // Read straight after the widget's change, so the model has to follow at once and not
        // through a later message.
        clicked = tree->GetSelectedItem();
        widget->topLevelItem(0)->setExpanded(false);
        modelExpandedAfterClick = tree->GetItemState(local, TVIS_EXPANDED) != 0;
    });
    display.AddStep(
        [&] { qttest::ClickOn(qttest::WidgetOf(display, ::GetDlgItem(mfc::ActiveModalWindow(), IDOK))); });
    {
        // Has to surround DoModal, so that the dialog's windows are shown on this display.
        mfc::DisplayScope scope(display);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(topTexts, QStringList({"local", "remote"}));
    EXPECT_TRUE(expandedShown);
    EXPECT_EQ(modelSelection, "local");
    EXPECT_EQ(clicked, account);
    // Two selections were made, but only the one through the widget counts as the mouse's.
    EXPECT_EQ(dialog.mouseSelections, 1);
    EXPECT_FALSE(modelExpandedAfterClick);
    // Closing the dialog must leave no window behind, neither its own nor those of its controls.
    EXPECT_EQ(mfc::LiveWindowCount(), 0u);
}

} // namespace
