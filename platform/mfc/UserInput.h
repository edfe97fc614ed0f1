#pragma once
// A user's input as the model's messages: the paths a person's typing, clicks
// and key presses take, shared by the headless display (scripts) and the Qt
// display. Each refuses what a user could not do -- a missing, hidden or
// disabled control, typing into a read-only edit or a drop-down list -- with a
// reason, and changes nothing then.

#include "platform/mfc/Wnd.h"

#include <string>

namespace mfc {

struct [[nodiscard]] InputResult {
    bool ok = true;
    std::string reason; // why it was refused, for the user
    static InputResult Ok() { return {}; }
    static InputResult Refused(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// The check states a user can ask for.
enum class CheckState { Off = BST_UNCHECKED, On = BST_CHECKED, Mixed = BST_INDETERMINATE };

// Whether a user can reach the window: it exists, it and its ancestors are
// visible and enabled. Empty when reachable, else the reason.
std::string WhyUnreachable(HWND hWnd);

// Clicks into the control (focus moves there) and replaces its text by typing:
// an edit sends EN_UPDATE and EN_CHANGE, a drop-down combo's edit part makes the
// combo send CBN_EDITUPDATE and CBN_EDITCHANGE. Nothing is sent when the text is
// already that. Refused for read-only edits and drop-down lists.
InputResult TypeText(HWND hWnd, std::string_view text);
// Picks an item of a combo or list box as a user does: focus, selection,
// CBN_SELCHANGE (LBN_SELCHANGE with LBS_NOTIFY), CBN_SELENDOK and CBN_CLOSEUP.
InputResult ChooseItem(HWND hWnd, int index);
// The same with the item's exact text.
InputResult ChooseItemText(HWND hWnd, std::string_view text);
// Presses a button: focus, the automatic state change, BN_CLICKED.
InputResult Click(HWND hWnd);
// Clicks a check box or radio button until it shows the state; refused when
// clicks cannot get there (a radio button cannot be unchecked, two-state boxes
// have no mixed state).
InputResult SetCheck(HWND hWnd, CheckState state);
// Moves the focus to the control (kill-focus and set-focus notifications).
InputResult Focus(HWND hWnd);
// Selects a tab of a tab control, or of a property sheet's tab control, as a click on it does.
InputResult SelectTab(HWND hTabOrSheet, int index);
// Clicks a row of a list view (selects and focuses it, LVN_ITEMCHANGED, NM_CLICK
// naming the column clicked).
InputResult SelectListRow(HWND hList, int row, int column = 0);
// Clicks an item of a tree view (focus, TVN_SELCHANGING and TVN_SELCHANGED
// as by the mouse), or its button: expand or collapse it.
InputResult ClickTreeItem(HWND hTree, HTREEITEM item);
InputResult ExpandTreeItem(HWND hTree, HTREEITEM item, bool expand);
// Selects the tree item at path -- the item texts from the top joined by '/',
// each exact or else ignoring case -- opening every item above it first, as a
// user clicks down to it.
InputResult ChooseTreePath(HWND hTree, std::string_view path);
// A key press for the focused window: Tab and Shift+Tab walk the tab order,
// Enter presses the default button, Escape cancels, Space clicks a focused button,
// Ctrl+Tab and Ctrl+Shift+Tab change a property sheet's tab. A window that
// asks for the key (WM_GETDLGCODE: DLGC_WANTALLKEYS, or DLGC_WANTTAB for Tab)
// gets it as WM_KEYDOWN instead, as an in-cell editor does. With alt the key
// goes to the focused window as WM_SYSKEYDOWN with KF_ALTDOWN (Alt+Down opens a
// drop-down); Alt with a letter is a mnemonic: PressMnemonic.
InputResult PressKey(UINT vk, bool shift = false, bool control = false, bool alt = false);
// Whether Shift or Ctrl is held during the key press being delivered.
bool IsShiftDown();
bool IsControlDown();

// Alt+letter: the control whose label has that mnemonic ("&Width:" has W),
// in the active page of a sheet, then the sheet or dialog itself. A static
// text's mnemonic focuses the control after it; a button's clicks it.
InputResult PressMnemonic(char letter);

// The label of a control: the text of the static text before it in z-order
// (its own text for check boxes, radio buttons and push buttons), without '&'
// and a trailing colon.
std::string ControlLabel(HWND hWnd);
// A label as labels are compared: without '&', trailing colon and blanks.
std::string NormalizeLabel(std::string_view label);

// Whether a person sees the control's text masked: an edit with ES_PASSWORD,
// or a combo box whose edit part has it.
bool IsTextMasked(HWND hWnd);
// The control's text as a person sees it: one bullet a character where it is
// masked, else the window text. What reports and dumps show; never the secret.
std::string ShownText(HWND hWnd);

} // namespace mfc
