/*
 * Reads a dialog's child windows into ControlState values that hold what a person would see.
 * DescribeControls walks the children in order, asks ControlKind for each one's kind, skips those
 * without one and passes the rest to DescribeControl. That fills the common fields first and then
 * the ones that depend on the window class, such as items, rows or check state. Nothing is kept
 * between calls, so a description shows the moment it was made.
 */
#include "app/ControlInspector.h"

#include "app/SheetReport.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/TreeCtrl.h"
#include "platform/mfc/UserInput.h"
#include "platform/mfc/Wnd.h"

namespace tagprops::app {

namespace {

DWORD StyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE));
}

// A grid is what scripts drive with `grid`: a window whose object automates
// its cells and buttons.
bool IsGridWindow(HWND hWnd) {
    // FromHandlePermanent gives null for a window without a lasting object of its own, and the
    // cast of null stays null, so such a window is no grid. The cast goes from CWnd across to an
    // interface, hence dynamic_cast.
    return dynamic_cast<mfc::IGridAutomation*>(CWnd::FromHandlePermanent(hWnd)) != nullptr;
}

// Visible on its dialog: the control and its parents up to the dialog show
// themselves. (A page on a tab that is not active is hidden as a whole, which
// says nothing about its controls.)
bool IsVisibleWithin(HWND hWnd, HWND dialog) {
    // Stops before the dialog, whose own hidden state therefore does not count. A control inside a
    // hidden parent is hidden even when its own style bit is set.
    for (HWND window = hWnd; window && window != dialog; window = GetParent(window)) {
        if ((StyleOf(window) & WS_VISIBLE) == 0)
            return false;
    }
    return true;
}

// Goes by class alone: a group box has the kind "static" but is a button by class, so it does not
// pass as a label.
bool IsLabelStatic(HWND hWnd) {
    return mfc::WindowClassName(hWnd) == mfc::kStaticClass;
}

std::string CheckText(int check) {
    switch (check) {
    case BST_CHECKED:
        return "on";
    case BST_INDETERMINATE:
        return "mixed";
    default:
        return "off";
    }
}

// The caller must have checked that the window is a list view, as the cast does not test it.
void DescribeListView(HWND hWnd, ControlState& control) {
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(hWnd));
    if (!list)
        return;
    std::vector<std::string> columns;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        char text[256] = {};
        LVCOLUMN info;
        info.mask = LVCF_TEXT;
        // The column's title is copied into this buffer, and cchTextMax tells the list how much
        // room there is.
        info.pszText = text;
        info.cchTextMax = static_cast<int>(sizeof text);
        list->GetColumn(column, &info);
        columns.emplace_back(text);
    }
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        std::vector<std::string> cells;
        // One cell per column keeps the rows equally long: 3 items under 2 columns give three rows
        // of two.
        for (int column = 0; column < static_cast<int>(columns.size()); ++column)
            cells.emplace_back(static_cast<LPCTSTR>(list->GetItemText(row, column)));
        rows.push_back(std::move(cells));
    }
    control.columns = std::move(columns);
    control.rows = std::move(rows);
    // Starting at -1 finds the first selected row, so with several selected that one is reported.
    // A result of -1 means none and leaves the field unset.
    int selected = list->GetNextItem(-1, LVNI_SELECTED);
    if (selected >= 0)
        control.selected = selected;
}

} // namespace

// The grid test looks at the window's object and comes first, since a grid built on one of the
// standard classes would otherwise be named after that class.
std::string ControlKind(HWND hWnd) {
    std::string windowClass = mfc::WindowClassName(hWnd);
    DWORD style = StyleOf(hWnd);
    if (IsGridWindow(hWnd))
        return "grid";
    if (windowClass == mfc::kEditClass)
        return "edit";
    if (windowClass == mfc::kComboBoxClass)
        return "combo";
    if (windowClass == mfc::kListBoxClass || windowClass == mfc::kListViewClass)
        return "list";
    if (windowClass == mfc::kStaticClass)
        return "static";
    if (windowClass == mfc::kTreeViewClass)
        return "tree";
    // Radio buttons, check boxes, group boxes and push buttons share one window class, so the
    // style decides; "button" is what remains.
    if (windowClass == mfc::kButtonClass) {
        if (mfc::IsRadioStyle(style))
            return "radio";
        if (mfc::IsCheckBoxStyle(style))
            return "check";
        if (mfc::IsGroupBoxStyle(style))
            return "static";
        return "button";
    }
    return {};
}

// The text whose "&" gives the control its mnemonic: a button's own text, a
// static text's own, else the static text right before the control.
std::string RawLabelText(HWND hWnd, const std::string& windowClass) {
    if (windowClass == mfc::kButtonClass || windowClass == mfc::kStaticClass)
        return mfc::WindowText(hWnd);
    // This is the sibling just before in z-order. If another kind of window stands between the
    // static text and the control, the result is empty.
    HWND previous = ::GetWindow(hWnd, GW_HWNDPREV);
    if (previous && mfc::WindowClassName(previous) == mfc::kStaticClass)
        return mfc::WindowText(previous);
    return {};
}

ControlState DescribeControl(HWND hWnd, HWND dialog) {
    ControlState control;
    control.id = GetDlgCtrlID(hWnd);
    control.type = ControlKind(hWnd);
    // A masked password is shown as the person sees it: bullets, never the text.
    control.text = mfc::ShownText(hWnd);
    control.masked = mfc::IsTextMasked(hWnd);
    control.enabled = IsWindowEnabled(hWnd) != FALSE;
    control.visible = IsVisibleWithin(hWnd, dialog);
    DWORD style = StyleOf(hWnd);
    std::string windowClass = mfc::WindowClassName(hWnd);
    // A static's words are already in text, so it gets no label.
    if (control.type != "static")
        control.label = mfc::ControlLabel(hWnd);
    control.mnemonic = MnemonicOf(RawLabelText(hWnd, windowClass));
    if (control.type == "edit")
        control.readOnly = (style & ES_READONLY) != 0;
    // Tells a group box from a static text, as both have the kind "static".
    control.groupBox = windowClass == mfc::kButtonClass && mfc::IsGroupBoxStyle(style);
    if (control.type == "check" || control.type == "radio") {
        auto* button = static_cast<CButton*>(CWnd::FromHandle(hWnd));
        control.check = CheckText(button ? button->GetCheck() : BST_UNCHECKED);
    }
    // From here on the window class decides, not the kind, so a grid whose window is a list view
    // gets its columns and rows too.
    if (windowClass == mfc::kComboBoxClass) {
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(hWnd));
        std::vector<std::string> items;
        for (int i = 0; combo && i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            items.emplace_back(static_cast<LPCTSTR>(item));
        }
        control.items = std::move(items);
        // CB_ERR is negative, so without a selection the field stays unset and cannot be mistaken
        // for item 0.
        int selected = combo ? combo->GetCurSel() : CB_ERR;
        if (selected >= 0)
            control.selected = selected;
    } else if (windowClass == mfc::kListBoxClass) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hWnd));
        std::vector<std::string> items;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString item;
            list->GetText(i, item);
            items.emplace_back(static_cast<LPCTSTR>(item));
        }
        control.items = std::move(items);
        int selected = list ? list->GetCurSel() : LB_ERR;
        if (selected >= 0)
            control.selected = selected;
    } else if (windowClass == mfc::kListViewClass) {
        DescribeListView(hWnd, control);
    } else if (windowClass == mfc::kTreeViewClass) {
        // A tree shows the path of its selected item, as `choose` names it.
        const auto selected =
            reinterpret_cast<HTREEITEM>(::SendMessage(hWnd, TVM_GETNEXTITEM, TVGN_CARET, 0));
        // Replaces the window text stored above; a tree without a selected item gets an empty
        // text.
        control.text = selected ? mfc::TreeItemPath(hWnd, selected) : "";
    }
    return control;
}

std::vector<ControlState> DescribeControls(HWND dialog) {
    std::vector<ControlState> controls;
    bool afterLabel = false;
    for (HWND child : mfc::ChildWindows(dialog)) {
        std::string kind = ControlKind(child);
        // Skipping leaves afterLabel as it was, so a window without a kind does not part a label
        // from its field.
        if (kind.empty())
            continue;
        // A static text right before an edit, combo, list or grid is that control's label.
        bool takesLabel =
            kind == "edit" || kind == "combo" || kind == "list" || kind == "grid" || kind == "tree";
        // The static was pushed last, so back() is still the label; this has to happen before the
        // new control is pushed. For "Name:" followed by an edit, the static gets labelsNext.
        if (afterLabel && takesLabel)
            controls.back().labelsNext = true;
        afterLabel = IsLabelStatic(child);
        controls.push_back(DescribeControl(child, dialog));
    }
    return controls;
}

} // namespace tagprops::app
