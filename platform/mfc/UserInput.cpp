/*
 * Turns a person's typing, clicks, choices and key presses into focus changes, window messages and
 * parent notifications. Entry points that are given a control start by asking WhyUnreachable and
 * hand its reason back as a refusal. The larger actions are built from the smaller: ChooseItemText
 * finds an index for ChooseItem, ChooseTreePath ends in ClickTreeItem, and SetCheck, PressKey and
 * PressMnemonic press buttons through Click. Handlers run inside these calls and may destroy,
 * disable or refill the window, so handles and states are tested again between steps. The one
 * shared state is the pair of modifier flags, set for the length of a key message.
 */
#include "platform/mfc/UserInput.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/TreeCtrl.h"
#include "platform/mfc/WndTable.h"
#include "platform/text/Ascii.h"

#include <cctype>
#include <utility>

namespace mfc {
namespace {

using detail::Lookup;

// Names a control in refusal texts: by its label in quotes, as in "Width", or by its id when it
// has none, as in #1001.
std::string Quoted(HWND h) {
    std::string label = ControlLabel(h);
    int id = ::GetDlgCtrlID(h);
    if (!label.empty()) {
        return "\"" + label + "\"";
    }
    return "#" + std::to_string(id);
}

bool IsClass(HWND h, const char* name) {
    return detail::EqualsNoCase(WindowClassName(h), name);
}

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(::GetWindowLong(h, GWL_STYLE));
}

// The edit part is a child window with a fixed id. A combo box without one gives null, which
// TypeText and IsTextMasked test for.
HWND ComboEdit(HWND combo) {
    return ::GetDlgItem(combo, IDC_COMBO_EDIT);
}

// Whatever is not a list box is asked as a combo box, so callers check the class first.
int ItemCount(HWND h) {
    return static_cast<int>(::SendMessage(h, IsClass(h, kListBoxClass) ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
}

// Asks for the length first to size the buffer. A negative length is the control's error answer
// for an index it does not have, and gives an empty text.
std::string ItemText(HWND h, int index) {
    const bool list = IsClass(h, kListBoxClass);
    LRESULT length = ::SendMessage(h, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) {
        return {};
    }
    // The extra byte is for the NUL the control writes after the text; the resize cuts it off
    // again. A text of 3 bytes is read into 4.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(h, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(index),
                  reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The top-level window (dialog or sheet) a control lives in.
HWND TopLevelOf(HWND h) {
    detail::WindowRecord* rec = Lookup(h);
    while (rec && rec->parent) {
        rec = rec->parent;
    }
    return rec ? rec->handle : nullptr;
}

// Goes outward from the window itself to the nearest one whose attached object is a sheet. Windows
// with no attached object are passed over, since dynamic_cast of null is null.
CPropertySheet* SheetOf(HWND h) {
    for (detail::WindowRecord* rec = Lookup(h); rec; rec = rec->parent) {
        if (auto* sheet = dynamic_cast<CPropertySheet*>(rec->attached)) {
            return sheet;
        }
    }
    return nullptr;
}

} // namespace

// Walks from the control up to its top-level window and reports the first obstacle met. Visibility
// is tested before the enabled state on each level, so a control that is both hidden and disabled
// is called hidden.
std::string WhyUnreachable(HWND hWnd) {
    detail::WindowRecord* rec = Lookup(hWnd);
    if (!rec) {
        return "the control does not exist";
    }
    for (detail::WindowRecord* r = rec; r; r = r->parent) {
        if (!(r->style & WS_VISIBLE)) {
            // The text names the control asked about even when an ancestor is the obstacle,
            // because that is the control the user tried to reach.
            return r == rec ? Quoted(hWnd) + " is hidden" : Quoted(hWnd) + " is on a hidden window";
        }
        if (r->style & WS_DISABLED) {
            return r == rec ? Quoted(hWnd) + " is disabled" : Quoted(hWnd) + " is on a disabled window";
        }
    }
    return {};
}

InputResult Focus(HWND hWnd) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    // A group box has the button class, so its style has to be looked at as well.
    if (IsClass(hWnd, kStaticClass) || (IsClass(hWnd, kButtonClass) && IsGroupBoxStyle(StyleOf(hWnd)))) {
        return InputResult::Refused(Quoted(hWnd) + " cannot take the focus");
    }
    ::SetFocus(hWnd);
    return InputResult::Ok();
}

// Every refusal comes before the focus moves, so refused text leaves both the focus and the old
// content as they were.
InputResult TypeText(HWND hWnd, std::string_view text) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    // The text goes into this window, while hWnd stays the one that is named in refusals and given
    // the focus. They differ for a combo box.
    HWND edit = hWnd;
    if (IsClass(hWnd, kComboBoxClass)) {
        // The combo type is a number inside the style, not a set of flags: drop-down is 2 and
        // drop-down list is 3. It must be compared under the mask, as a plain bit test for 3 would
        // also match 2.
        if ((StyleOf(hWnd) & CBS_TYPEMASK) == CBS_DROPDOWNLIST) {
            return InputResult::Refused(Quoted(hWnd) + " is a drop-down list: choose one of its items");
        }
        edit = ComboEdit(hWnd);
    } else if (!IsClass(hWnd, kEditClass)) {
        return InputResult::Refused(Quoted(hWnd) + " is not an edit box");
    }
    if (!::IsWindow(edit)) {
        return InputResult::Refused(Quoted(hWnd) + " has no edit part");
    }
    // A disabled edit part inside an enabled combo box is reported as read-only too; the
    // reachability check above looked at the combo box and its ancestors, not at its children.
    if ((StyleOf(edit) & ES_READONLY) || !::IsWindowEnabled(edit)) {
        return InputResult::Refused(Quoted(hWnd) + " is read-only");
    }
    // A user cannot type a line break into a single-line edit (Return presses
    // the default button), nor a NUL byte anywhere.
    if (!(StyleOf(edit) & ES_MULTILINE) && text.find_first_of("\r\n") != std::string_view::npos) {
        return InputResult::Refused(Quoted(hWnd) + " is a single-line edit: it takes no line break");
    }
    if (text.find('\0') != std::string_view::npos) {
        return InputResult::Refused(Quoted(hWnd) + " takes no NUL byte");
    }
    // The whole text is checked before any of it is typed: "12a" and "-5" are refused entirely,
    // and an empty text passes and clears the box. The cast matters because isdigit is undefined
    // for negative char values.
    if (StyleOf(edit) & ES_NUMBER) {
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return InputResult::Refused(Quoted(hWnd) + " accepts digits only");
            }
        }
    }
    ::SetFocus(hWnd);
    // Focus handlers may have destroyed the edit. The user's click did happen, so this is not a
    // refusal although nothing is typed.
    if (!::IsWindow(edit)) {
        return InputResult::Ok();
    }
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    // EM_SETSEL from 0 to -1 has selected everything, so the typed text takes the place of the old
    // content instead of being inserted at the caret.
    detail::EditUserReplaceText(edit, text);
    return InputResult::Ok();
}

// A list box is simply selected in; a combo box goes through opening, selecting, confirming and
// closing, with the notifications in that order.
InputResult ChooseItem(HWND hWnd, int index) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    const bool combo = IsClass(hWnd, kComboBoxClass);
    if (!combo && !IsClass(hWnd, kListBoxClass)) {
        return InputResult::Refused(Quoted(hWnd) + " is not a combo box or list box");
    }
    ::SetFocus(hWnd);
    if (!combo) {
        if (index < 0 || index >= ItemCount(hWnd)) {
            return InputResult::Refused(Quoted(hWnd) + " has no item " + std::to_string(index));
        }
        // Setting the selection by message does not notify the parent, so LBN_SELCHANGE is sent by
        // hand. Choosing the row already selected sends nothing.
        if (::SendMessage(hWnd, LB_GETCURSEL, 0, 0) != index) {
            ::SendMessage(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            if (StyleOf(hWnd) & LBS_NOTIFY) {
                detail::NotifyParent(hWnd, LBN_SELCHANGE);
            }
        }
        return InputResult::Ok();
    }
    // A user opens the list first: the combo box may fill it when it drops down.
    ::SendMessage(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    if (!::IsWindow(hWnd)) {
        return InputResult::Ok();
    }
    if (index < 0 || index >= ItemCount(hWnd)) {
        // The list was opened above, so a bad index ends as a user's cancel does: the parent hears
        // CBN_SELENDCANCEL and the list is closed again.
        detail::NotifyParent(hWnd, CBN_SELENDCANCEL);
        ::SendMessage(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
        return InputResult::Refused(Quoted(hWnd) + " has no item " + std::to_string(index));
    }
    // The index alone is not enough: in an editable combo box the user may have typed over the
    // text while item 2 stayed current. Choosing item 2 then still has to put its text back and
    // notify.
    const bool same =
        ::SendMessage(hWnd, CB_GETCURSEL, 0, 0) == index && WindowText(hWnd) == ItemText(hWnd, index);
    if (!same) {
        ::SendMessage(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        detail::NotifyParent(hWnd, CBN_SELCHANGE);
    }
    // The CBN_SELCHANGE handler may have destroyed the combo box, and so may the CBN_SELENDOK
    // handler; hence the test before each further step.
    if (::IsWindow(hWnd)) {
        detail::NotifyParent(hWnd, CBN_SELENDOK);
    }
    if (::IsWindow(hWnd)) {
        ::SendMessage(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    }
    return InputResult::Ok();
}

// Looks an item up by text and leaves the selecting to ChooseItem. For a tree the text is taken as
// a path.
InputResult ChooseItemText(HWND hWnd, std::string_view text) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    if (IsClass(hWnd, kTreeViewClass)) {
        return ChooseTreePath(hWnd, text);
    }
    const bool combo = IsClass(hWnd, kComboBoxClass);
    if (!combo && !IsClass(hWnd, kListBoxClass)) {
        return InputResult::Refused(Quoted(hWnd) + " is not a combo box or list box");
    }
    if (combo) {
        // Opening the list may fill it; the item is looked for in what it then holds.
        ::SetFocus(hWnd);
        ::SendMessage(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    }
    // Exact matches are tried over the whole list before case is ignored. With the items "mm" and
    // "MM", asking for "MM" finds index 1 and asking for "Mm" finds index 0. Among equal texts the
    // first wins.
    int found = -1;
    const int n = ItemCount(hWnd);
    for (int i = 0; i < n && found < 0; ++i) {
        if (ItemText(hWnd, i) == text) {
            found = i;
        }
    }
    // Skipped when the exact pass has found something, as found is then no longer negative.
    for (int i = 0; i < n && found < 0; ++i) {
        if (detail::EqualsNoCase(ItemText(hWnd, i), text)) {
            found = i;
        }
    }
    // A combo box opened for the search is closed again as a cancel before the refusal is
    // returned.
    if (found < 0) {
        if (combo && ::IsWindow(hWnd)) {
            detail::NotifyParent(hWnd, CBN_SELENDCANCEL);
            ::SendMessage(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
        }
        // What was asked for may be the secret a masked combo box holds: it is not repeated.
        if (IsTextMasked(hWnd)) {
            return InputResult::Refused(Quoted(hWnd) + " has no such item");
        }
        return InputResult::Refused(Quoted(hWnd) + " has no item \"" + std::string(text) + "\"");
    }
    // ChooseItem checks reachability once more, which matters because the handlers run by opening
    // the list may have disabled or hidden the control.
    return ChooseItem(hWnd, found);
}

// The state change and BN_CLICKED are left to the button's own handling of BM_CLICK. SetCheck,
// Enter, Space and mnemonics come through here, so they get the same checks.
InputResult Click(HWND hWnd) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    if (!IsClass(hWnd, kButtonClass) || IsGroupBoxStyle(StyleOf(hWnd))) {
        return InputResult::Refused(Quoted(hWnd) + " is not a button");
    }
    ::SetFocus(hWnd);
    // The focus change may have disabled or removed the button (a kill-focus check).
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Ok();
    }
    ::SendMessage(hWnd, BM_CLICK, 0, 0);
    return InputResult::Ok();
}

// Reaches the state by clicking instead of setting it, so that the button's click handling and the
// parent's handlers run as they do for a person. A button already in that state is not clicked and
// nobody is notified.
InputResult SetCheck(HWND hWnd, CheckState state) {
    if (std::string why = WhyUnreachable(hWnd); !why.empty()) {
        return InputResult::Refused(why);
    }
    const DWORD style = StyleOf(hWnd);
    if (!IsClass(hWnd, kButtonClass) || !(IsCheckBoxStyle(style) || IsRadioStyle(style))) {
        return InputResult::Refused(Quoted(hWnd) + " is not a check box or radio button");
    }
    const int wanted = static_cast<int>(state);
    // Asks the button anew on each call, since a click handler may set the state itself.
    auto current = [&] { return static_cast<int>(::SendMessage(hWnd, BM_GETCHECK, 0, 0)); };
    if (current() == wanted) {
        return InputResult::Ok();
    }
    if (IsRadioStyle(style) && state == CheckState::Off) {
        return InputResult::Refused(Quoted(hWnd) + " is a radio button: check another one of its group");
    }
    if (state == CheckState::Mixed && !IsThreeStateStyle(style)) {
        return InputResult::Refused(Quoted(hWnd) + " has no mixed state");
    }
    // A three-state box goes from unchecked to checked to mixed and round again, so from checked
    // to unchecked takes two clicks, within the limit of three. The limit ends the loop for a
    // button whose state does not follow its clicks.
    for (int clicks = 0; clicks < 3; ++clicks) {
        InputResult r = Click(hWnd);
        if (!r) {
            return r;
        }
        // A button destroyed by its own click counts as done: there is no state left to compare.
        if (!::IsWindow(hWnd) || current() == wanted) {
            return InputResult::Ok();
        }
        // A handler has hidden or disabled the button. Stopping here gives the refusal about the
        // state, where another Click would report the button as unreachable.
        if (!WhyUnreachable(hWnd).empty()) {
            break;
        }
    }
    return InputResult::Refused("clicking " + Quoted(hWnd) + " does not make it show that state");
}

// Takes either a tab control or a sheet, and replaces a sheet by its tab control first. A sheet
// without a window gives null and falls into the refusal below.
InputResult SelectTab(HWND hTabOrSheet, int index) {
    HWND tab = hTabOrSheet;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(hTabOrSheet))) {
        tab = ::IsWindow(sheet->m_hWnd)
                  ? reinterpret_cast<HWND>(::SendMessage(sheet->m_hWnd, PSM_GETTABCONTROL, 0, 0))
                  : nullptr;
    }
    if (!IsClass(tab, kTabControlClass)) {
        return InputResult::Refused("there are no tabs");
    }
    if (std::string why = WhyUnreachable(tab); !why.empty()) {
        return InputResult::Refused(why);
    }
    // FromHandle also provides an object for a tab control nobody has attached one to, where
    // FromHandlePermanent would give null.
    auto* control = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(tab));
    const int count = control->GetItemCount();
    if (index < 0 || index >= count) {
        return InputResult::Refused("there is no tab " + std::to_string(index));
    }
    if (!control->CanSelectItem(index)) {
        return InputResult::Refused("the tab \"" + NormalizeLabel(control->GetItemText(index).View()) +
                                    "\" is disabled");
    }
    // A tab control with TCS_FOCUSNEVER is not given the focus by a click, so the focus stays
    // where it is.
    if (!(StyleOf(tab) & TCS_FOCUSNEVER)) {
        ::SetFocus(tab);
    }
    // A page that refuses to be left keeps the sheet where it is; that is the
    // user's answer, not a refused action.
    if (CWnd* again = CWnd::FromHandle(tab)) {
        // The object is looked up again after the focus change: a handler may have destroyed the
        // tab control, and the earlier pointer would then dangle.
        static_cast<CTabCtrl*>(again)->UserSelectItem(index);
    }
    return InputResult::Ok();
}

namespace {

// One step through the tree; code says in which direction from item: first child, next sibling or,
// with a null item, the first top-level item.
HTREEITEM TreeNext(HWND hTree, HTREEITEM item, UINT code) {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessage(hTree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// The child of parent (null: the top level) whose text is name: exact first, then ignoring case.
HTREEITEM TreeChild(HWND hTree, HTREEITEM parent, std::string_view name) {
    HTREEITEM first = parent ? TreeNext(hTree, parent, TVGN_CHILD) : TreeNext(hTree, nullptr, TVGN_ROOT);
    // Two passes over the same siblings, so an exact text further down beats an earlier one that
    // differs in case. Of "Pipes" and "pipes", the name "pipes" finds the second.
    for (bool exact : {true, false}) {
        for (HTREEITEM at = first; at; at = TreeNext(hTree, at, TVGN_NEXT)) {
            const std::string text = TreeItemText(hTree, at);
            if (exact ? text == name : detail::EqualsNoCase(text, name)) {
                return at;
            }
        }
    }
    return nullptr;
}

// The shared check of the tree actions. InputResult converts to its ok flag, so callers return it
// when it tests false, whatever the variable is called.
InputResult RefuseUnlessTree(HWND hTree) {
    if (std::string why = WhyUnreachable(hTree); !why.empty()) {
        return InputResult::Refused(why);
    }
    if (!IsClass(hTree, kTreeViewClass)) {
        return InputResult::Refused(Quoted(hTree) + " is not a tree");
    }
    return InputResult::Ok();
}

} // namespace

// Ok means that the click was made, not that the selection moved: the parent may still refuse the
// change in TVN_SELCHANGING.
InputResult ClickTreeItem(HWND hTree, HTREEITEM item) {
    if (InputResult refused = RefuseUnlessTree(hTree); !refused) {
        return refused;
    }
    ::SetFocus(hTree);
    if (::IsWindow(hTree)) {
        detail::SelectTreeItem(hTree, item, TVC_BYMOUSE);
    }
    return InputResult::Ok();
}

// Works the item's expand button alone: neither the focus nor the selection is asked to move.
InputResult ExpandTreeItem(HWND hTree, HTREEITEM item, bool expand) {
    if (InputResult refused = RefuseUnlessTree(hTree); !refused) {
        return refused;
    }
    ::SendMessage(hTree, TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
    return InputResult::Ok();
}

// Walks down one level per name, expanding the item found before looking among its children. For
// "A/B" it finds A at the top level, expands it, finds B under it and clicks B.
InputResult ChooseTreePath(HWND hTree, std::string_view path) {
    if (InputResult refused = RefuseUnlessTree(hTree); !refused) {
        return refused;
    }
    HTREEITEM item = nullptr;
    std::string walked;
    // The condition allows begin to equal the size, so an empty last name is looked up too: "A/"
    // asks for a child of A with an empty text. For "A/B" begin goes 0, 2, 4 and the loop ends at
    // 4, past the size of 3.
    for (std::size_t begin = 0; begin <= path.size();) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view name = path.substr(begin, end - begin);
        if (item) {
            // A user opens the item to see its children; its owner may fill them then.
            ::SendMessage(hTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
            // An expansion handler destroyed the tree. The user's action ended there, so it is not
            // refused.
            if (!::IsWindow(hTree)) {
                return InputResult::Ok();
            }
        }
        // Holds the path down to the current name, so a refusal points at the first level that is
        // missing: for "A/X/Y" without an X it names "A/X".
        walked += (walked.empty() ? "" : "/") + std::string(name);
        item = TreeChild(hTree, item, name);
        if (!item) {
            return InputResult::Refused(Quoted(hTree) + " has no item \"" + walked + "\"");
        }
        begin = end + 1;
    }
    return ClickTreeItem(hTree, item);
}

InputResult SelectListRow(HWND hList, int row, int column) {
    if (std::string why = WhyUnreachable(hList); !why.empty()) {
        return InputResult::Refused(why);
    }
    if (!IsClass(hList, kListViewClass)) {
        return InputResult::Refused(Quoted(hList) + " is not a list");
    }
    const int count = static_cast<int>(::SendMessage(hList, LVM_GETITEMCOUNT, 0, 0));
    if (row < 0 || row >= count) {
        return InputResult::Refused(Quoted(hList) + " has no row " + std::to_string(row));
    }
    ::SetFocus(hList);
    // Clears the selected state of the other rows first, as a plain click in a multiple-selection
    // list does. LVM_SETITEMSTATE changes just the bits named in stateMask, so the other states of
    // those rows stay.
    LVITEM none;
    none.stateMask = LVIS_SELECTED;
    none.state = 0;
    for (int i = 0; i < count; ++i) {
        if (i != row) {
            ::SendMessage(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&none));
        }
    }
    LVITEM item;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessage(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    NMITEMACTIVATE click;
    click.iItem = row;
    click.iSubItem = column;
    // Sent last, so the handler finds the clicked row already selected. The column is passed on as
    // given.
    detail::NotifyParent(hList, click.hdr, NM_CLICK);
    return InputResult::Ok();
}

namespace {
// The modifiers as IsShiftDown and IsControlDown report them to key handlers; false outside a
// delivery.
bool g_shiftDown = false;
bool g_controlDown = false;

// The key is passed along so that a window can answer differently for each. DLGC_WANTALLKEYS
// claims any key asked about, DLGC_WANTTAB just Tab.
bool AsksForKey(HWND h, UINT vk) {
    const auto code = ::SendMessage(h, WM_GETDLGCODE, vk, 0);
    return (code & DLGC_WANTALLKEYS) != 0 || (vk == VK_TAB && (code & DLGC_WANTTAB) != 0);
}

// The window that takes the key itself rather than the dialog manager: the
// focused one, or the combo box whose edit part has the focus; null for none.
HWND WindowWantingKey(HWND focus, UINT vk) {
    // These are the three keys the dialog handling would otherwise act on. Other keys need no
    // claim, as PressKey sends them to the focused window or clicks a button with Space.
    if (!focus || (vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE)) {
        return nullptr;
    }
    if (AsksForKey(focus, vk)) {
        return focus;
    }
    HWND parent = ::GetParent(focus);
    if (parent && IsClass(parent, kComboBoxClass) && AsksForKey(parent, vk)) {
        return parent;
    }
    return nullptr;
}

// The modifiers of the key press being delivered, restored when it has been handled.
class ModifiersHeld {
public:
    // Exchange sets the new flags and keeps the old ones in one step. When a handler presses
    // another key, the inner object restores the outer key's modifiers at its end.
    ModifiersHeld(bool shift, bool control)
        : m_shift(std::exchange(g_shiftDown, shift)), m_control(std::exchange(g_controlDown, control)) {}
    ~ModifiersHeld() {
        g_shiftDown = m_shift;
        g_controlDown = m_control;
    }
    // A copy would restore the flags a second time, at the wrong moment.
    ModifiersHeld(const ModifiersHeld&) = delete;
    ModifiersHeld& operator=(const ModifiersHeld&) = delete;

private:
    bool m_shift;
    bool m_control;
};
} // namespace

bool IsShiftDown() {
    return g_shiftDown;
}

bool IsControlDown() {
    return g_controlDown;
}

// The order decides who gets the key: Alt goes straight to the focused window, then a window that
// claims the key has it, then Ctrl+Tab turns sheet pages, and what remains is handled as dialog
// keys.
InputResult PressKey(UINT vk, bool shift, bool control, bool alt) {
    HWND focus = ::GetFocus();
    if (alt) {
        if (!focus) {
            return InputResult::Refused("no window has the focus");
        }
        // The message's lParam holds a repeat count of 1 in its low word and KF_ALTDOWN (0x2000)
        // in its high word, together 0x20000001.
        const ModifiersHeld held(shift, control);
        ::SendMessage(focus, WM_SYSKEYDOWN, vk, MAKELPARAM(1, static_cast<WORD>(KF_ALTDOWN)));
        return InputResult::Ok();
    }
    // With Ctrl held no window is asked, so Ctrl+Tab changes the page even from an editor that
    // claims Tab.
    if (HWND wanting = control ? nullptr : WindowWantingKey(focus, vk)) {
        const ModifiersHeld held(shift, control);
        ::SendMessage(wanting, WM_KEYDOWN, vk, 0);
        return InputResult::Ok();
    }
    HWND modal = ActiveModalWindow();
    // Without a focused window the keys still work on the active modal window, such as Escape in a
    // dialog with nothing focused.
    HWND top = focus ? TopLevelOf(focus) : modal;
    if (!top) {
        return InputResult::Refused("no window has the focus");
    }
    if (vk == VK_TAB && control) {
        CPropertySheet* sheet = SheetOf(focus ? focus : top);
        if (!sheet) {
            return InputResult::Refused("there are no tabs");
        }
        const int count = sheet->GetPageCount();
        CTabCtrl* tabs = sheet->GetTabControl();
        // Tries the other pages in turn, wrapping round, and takes the first that can be selected.
        // With 4 pages, page 0 active and Shift held, step 1 gives (-1 % 4 + 4) % 4 = 3. Step
        // stays below count, so the active page itself is never tried.
        for (int step = 1; tabs && step < count; ++step) {
            int next = ((sheet->GetActiveIndex() + (shift ? -step : step)) % count + count) % count;
            if (tabs->CanSelectItem(next)) {
                tabs->UserSelectItem(next);
                break;
            }
        }
        return InputResult::Ok();
    }
    switch (vk) {
    case VK_TAB: {
        HWND next = detail::NextTabItem(top, focus, shift);
        if (next) {
            detail::GotoDlgCtrl(next);
        }
        return InputResult::Ok();
    }
    case VK_RETURN: {
        // A focused push button takes Enter ahead of the default button.
        if (focus && IsClass(focus, kButtonClass) && IsPushButtonStyle(StyleOf(focus))) {
            return Click(focus);
        }
        // IDOK serves for windows that are not a CDialog. GetDefID carries the id in its low word
        // and a flag in the high one, hence LOWORD.
        int defId = IDOK;
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(top))) {
            defId = LOWORD(dialog->GetDefID());
        }
        HWND button = ::GetDlgItem(top, defId);
        // A missing, hidden or disabled default button makes Enter do nothing; the key press
        // itself still counts as made.
        if (button && WhyUnreachable(button).empty()) {
            return Click(button);
        }
        return InputResult::Ok();
    }
    // Cancel is sent as a command with no control handle, so it also works in a dialog that has no
    // Cancel button.
    case VK_ESCAPE:
        ::SendMessage(top, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return InputResult::Ok();
    case VK_SPACE:
        if (focus && IsClass(focus, kButtonClass)) {
            return Click(focus);
        }
        [[fallthrough]];
    default:
        // When just a modal window was found and nothing is focused, the key has no receiver and
        // is dropped.
        if (focus) {
            ::SendMessage(focus, WM_KEYDOWN, vk, 0);
        }
        return InputResult::Ok();
    }
}

namespace {
// The letter after a single '&' in a label, lower-cased; 0 when there is none.
char MnemonicOf(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        // A doubled '&' stands for the character itself, so both are skipped: "R&&D &Width" gives
        // 'w'. A single '&' at the very end has no letter and is ignored by the loop's bound.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return tp::ascii::ToLower(text[i + 1]);
    }
    return 0;
}

// Searches the container's children in order. The letter must be lower-case, as MnemonicOf returns
// it.
HWND FindMnemonicTarget(HWND container, char letter) {
    std::vector<HWND> children = ChildWindows(container);
    for (std::size_t i = 0; i < children.size(); ++i) {
        HWND h = children[i];
        // Unreachable controls are passed over, so a hidden control does not block a visible one
        // with the same letter.
        if (!WhyUnreachable(h).empty() || MnemonicOf(WindowText(h)) != letter) {
            continue;
        }
        if (IsClass(h, kStaticClass) || (IsClass(h, kButtonClass) && IsGroupBoxStyle(StyleOf(h)))) {
            // A label cannot be used itself, so it stands for the next reachable control that is
            // not a static text. After "&Width:", a hidden edit and a combo box, the combo box is
            // taken. If none follows, the search goes on with later labels.
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                if (!IsClass(children[j], kStaticClass) && WhyUnreachable(children[j]).empty()) {
                    return children[j];
                }
            }
            continue;
        }
        return h;
    }
    return nullptr;
}
} // namespace

InputResult PressMnemonic(char letter) {
    const char wanted = tp::ascii::ToLower(letter);
    HWND focus = ::GetFocus();
    HWND top = focus ? TopLevelOf(focus) : ActiveModalWindow();
    if (!top) {
        return InputResult::Refused("no window has the focus");
    }
    std::vector<HWND> containers;
    // The current page is put ahead of the sheet, so a control on the page wins over a sheet
    // button with the same mnemonic.
    if (dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(top))) {
        containers.push_back(reinterpret_cast<HWND>(::SendMessage(top, PSM_GETCURRENTPAGEHWND, 0, 0)));
    }
    containers.push_back(top);
    for (HWND container : containers) {
        HWND target = FindMnemonicTarget(container, wanted);
        if (!target) {
            continue;
        }
        if (IsClass(target, kButtonClass)) {
            return Click(target);
        }
        detail::GotoDlgCtrl(target);
        return InputResult::Ok();
    }
    return InputResult::Refused(std::string("no control has the mnemonic ") + letter);
}

// Works in three steps: '&' marks out, blanks trimmed, one trailing colon removed. "  &Width : "
// becomes "Width" and "R&&D" becomes "R&D". Blanks inside the label stay.
std::string NormalizeLabel(std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += label[i];
    }
    auto trim = [](std::string& s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
            s.pop_back();
        }
        std::size_t start = 0;
        while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) {
            ++start;
        }
        s.erase(0, start);
    };
    trim(out);
    if (!out.empty() && out.back() == ':') {
        out.pop_back();
        // Removes the blanks that stood before the colon, as in "Width :".
        trim(out);
    }
    return out;
}

// A button, group boxes included, is labelled by its own text. Other controls take the text of the
// window directly before them, if that is a static text; an edit that follows another edit has no
// label.
std::string ControlLabel(HWND hWnd) {
    if (!::IsWindow(hWnd)) {
        return {};
    }
    if (IsClass(hWnd, kButtonClass)) {
        return NormalizeLabel(WindowText(hWnd));
    }
    HWND previous = ::GetWindow(hWnd, GW_HWNDPREV);
    if (previous && IsClass(previous, kStaticClass)) {
        return NormalizeLabel(WindowText(previous));
    }
    return {};
}

// The password style of a combo box sits on its edit part, so that is the window to ask. A combo
// box without an edit part is not masked.
bool IsTextMasked(HWND hWnd) {
    HWND edit = IsClass(hWnd, kComboBoxClass) ? ComboEdit(hWnd) : hWnd;
    return edit && IsClass(edit, kEditClass) && (StyleOf(edit) & ES_PASSWORD) != 0;
}

std::string ShownText(HWND hWnd) {
    std::string text = WindowText(hWnd);
    if (!IsTextMasked(hWnd)) {
        return text;
    }
    std::string bullets;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. The two bytes C3 A9
    // of one accented letter give a single bullet: C3 counts, A9 does not.
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {      // one bullet per character, not per byte of UTF-8
            bullets += "\xE2\x80\xA2"; // U+2022 BULLET in UTF-8
        }
    }
    return bullets;
}

} // namespace mfc
