/*
 * Holds a tree of items in a map from handle to node and answers the tree messages sent to its
 * window. CTreeCtrl and the two text helpers reach the items by message alone; TreeViewProc passes
 * the work to the functions above it, which change the TreeViewState in the window's record.
 * Selecting, expanding and deleting notify the parent, whose handlers may change the tree or
 * destroy the window in the middle of the operation. For that reason the select and expand paths
 * check the window and look nodes up again after asking the parent. Observers are told of changes
 * to content and selection.
 */
#include "platform/mfc/TreeCtrl.h"

#include "platform/mfc/WndTable.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace mfc::detail {
namespace {

// Links run both ways: a handle in a node's children has that node as its parent, and top-level
// items are listed in the state's top vector. Insertion and deletion have to update both sides.
struct TreeNode {
    std::string text;
    LPARAM data = 0;
    int childrenFlag = 0; // TVIF_CHILDREN: whether to show a button before any child exists
    UINT state = 0;
    HTREEITEM parent = nullptr; // null for the top level
    std::vector<HTREEITEM> children;
};

struct TreeViewState : ControlState {
    // Handles are numbers counted up from 1, so a deleted item's handle stays refused.
    std::unordered_map<HTREEITEM, TreeNode> nodes;
    // Top-level items in display order; it stands in for the children list of the null parent.
    std::vector<HTREEITEM> top;
    // The selected item, or null. SelectTreeItem moves it together with the TVIS_SELECTED bit of
    // the nodes, so change the two together.
    HTREEITEM caret = nullptr;
    std::uintptr_t nextHandle = 1;

    // Answers nullptr for null, since handles start at 1, and for a deleted item. The pointer
    // stays good while other items are added, but not once its own node is erased.
    TreeNode* Find(HTREEITEM item) {
        auto it = nodes.find(item);
        return it == nodes.end() ? nullptr : &it->second;
    }
    // The parent must be null or an existing item; at() throws for an unknown handle, so callers
    // check first.
    std::vector<HTREEITEM>& ChildrenOf(HTREEITEM parent) { return parent ? nodes.at(parent).children : top; }
};

bool IsRootArg(HTREEITEM item) {
    return item == nullptr || item == TVI_ROOT;
}

// Fills item's fields that its mask asks for from the node.
void ReadNode(const TreeNode& node, TVITEM& item) {
    if (item.mask & TVIF_TEXT) {
        CopyOutItemText(node.text, item.pszText, item.cchTextMax);
    }
    if (item.mask & TVIF_PARAM) {
        item.lParam = node.data;
    }
    if (item.mask & TVIF_STATE) {
        item.state = node.state & item.stateMask;
    }
    if (item.mask & TVIF_CHILDREN) {
        // Real children outweigh the stored flag, which counts only while the item has none.
        item.cChildren = node.children.empty() ? node.childrenFlag : 1;
    }
}

// A notification's item: handle, state and data.
TVITEM NotifyItem(TreeViewState& s, HTREEITEM item) {
    TVITEM out;
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    out.hItem = item;
    if (const TreeNode* node = s.Find(item)) {
        out.state = node->state;
        out.lParam = node->data;
    }
    return out;
}

// Checks the parent and the insert position before changing anything, so a refusal answers null,
// leaves the tree as it was and uses up no handle.
HTREEITEM Insert(WindowRecord& rec, const TVINSERTSTRUCT& insert) {
    auto& s = rec.State<TreeViewState>();
    const HTREEITEM parent = IsRootArg(insert.hParent) ? nullptr : insert.hParent;
    if (parent && !s.Find(parent)) {
        return nullptr;
    }
    TreeNode node;
    node.parent = parent;
    if ((insert.item.mask & TVIF_TEXT) && insert.item.pszText) {
        node.text = insert.item.pszText;
    }
    if (insert.item.mask & TVIF_PARAM) {
        node.data = insert.item.lParam;
    }
    if (insert.item.mask & TVIF_CHILDREN) {
        node.childrenFlag = insert.item.cChildren;
    }
    if (insert.item.mask & TVIF_STATE) {
        // Of the caller's state only the expanded bit is taken, and only if stateMask includes it.
        // A selected bit is dropped, because it has to agree with the caret.
        node.state = insert.item.state & insert.item.stateMask & TVIS_EXPANDED;
    }
    std::vector<HTREEITEM>& siblings = s.ChildrenOf(parent);
    auto at = siblings.end();
    if (insert.hInsertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (insert.hInsertAfter == TVI_SORT) {
        // Goes before the first sibling whose text is greater, ignoring case, or at the end if
        // there is none. "Banana" lands between "apple" and "cherry", and an equal text goes after
        // the existing one. The siblings are not sorted here, so the order holds only if they were
        // in order before.
        at = std::find_if(siblings.begin(), siblings.end(), [&](HTREEITEM sibling) {
            return CompareNoCase(s.nodes.at(sibling).text, node.text) > 0;
        });
    } else if (insert.hInsertAfter != TVI_LAST && insert.hInsertAfter != nullptr) {
        // An explicit predecessor must be a child of this same parent. Null, like TVI_LAST, means
        // the end.
        auto after = std::find(siblings.begin(), siblings.end(), insert.hInsertAfter);
        if (after == siblings.end()) {
            return nullptr;
        }
        at = after + 1;
    }
    const auto handle = reinterpret_cast<HTREEITEM>(s.nextHandle++);
    siblings.insert(at, handle);
    s.nodes.emplace(handle, std::move(node));
    NotifyObservers(rec.handle, WindowChange::Content);
    return handle;
}

// Removes item and everything below it, telling the parent of each (deepest first).
void EraseSubtree(WindowRecord& rec, HTREEITEM item) {
    auto& s = rec.State<TreeViewState>();
    // A copy, because the parent's TVN_DELETEITEM handlers run during the loop and a change to the
    // live list would upset the iteration.
    const std::vector<HTREEITEM> children = s.nodes.at(item).children;
    for (HTREEITEM child : children) {
        EraseSubtree(rec, child);
    }
    NMTREEVIEW info;
    // The parent is told while the node still exists, so its handler can read the item and release
    // what the data value refers to. For A with children B and D, and C below B, the order is C,
    // B, D, A. The item's entry in its own parent's list is left for Delete to remove.
    info.itemOld = NotifyItem(s, item);
    NotifyParent(rec.handle, info.hdr, TVN_DELETEITEM);
    s.nodes.erase(item);
}

// Climbs the parent links from item. An item counts as within itself, so Delete also catches the
// case where the selected item is the one to go.
bool IsWithin(TreeViewState& s, HTREEITEM item, HTREEITEM ancestor) {
    for (HTREEITEM at = item; at; at = s.nodes.at(at).parent) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// Null and TVI_ROOT stand for the whole tree; an unknown handle is refused.
BOOL Delete(WindowRecord& rec, HTREEITEM item) {
    auto& s = rec.State<TreeViewState>();
    const bool all = IsRootArg(item);
    if (!all && !s.Find(item)) {
        return FALSE;
    }
    // The selection is cleared before anything is erased, so that the parent's selection handlers
    // still see the old item. A selection outside the doomed branch stays untouched.
    if (s.caret && (all || IsWithin(s, s.caret, item))) {
        SelectTreeItem(rec.handle, nullptr, TVC_UNKNOWN);
        if (!::IsWindow(rec.handle)) {
            return FALSE;
        }
        s.caret = nullptr; // a refused change cannot keep a deleted item selected
    }
    // Copied because the loop below removes entries from the same top list.
    const std::vector<HTREEITEM> doomed = all ? s.top : std::vector<HTREEITEM>{item};
    for (HTREEITEM each : doomed) {
        // Must be read before EraseSubtree, which destroys the node that holds it.
        const HTREEITEM parent = s.nodes.at(each).parent;
        EraseSubtree(rec, each);
        std::erase(s.ChildrenOf(parent), each);
    }
    NotifyObservers(rec.handle, WindowChange::Content);
    return TRUE;
}

HTREEITEM Sibling(TreeViewState& s, HTREEITEM item, int step) {
    const TreeNode* node = s.Find(item);
    if (!node) {
        return nullptr;
    }
    const std::vector<HTREEITEM>& siblings = s.ChildrenOf(node->parent);
    // Works with a signed position, so a step off either end can be tested: the first item with
    // step -1 gives -1 and the answer null, as does the last of three with step 1, which gives 3.
    const auto at = std::find(siblings.begin(), siblings.end(), item) - siblings.begin() + step;
    return at >= 0 && at < static_cast<std::ptrdiff_t>(siblings.size())
               ? siblings[static_cast<std::size_t>(at)]
               : nullptr;
}

// The root and caret codes ignore item; the others start from it and answer null for an unknown
// handle. Codes without a case here also give null.
HTREEITEM NextItem(TreeViewState& s, HTREEITEM item, UINT code) {
    switch (code) {
    case TVGN_ROOT:
        return s.top.empty() ? nullptr : s.top.front();
    case TVGN_CARET:
        return s.caret;
    case TVGN_NEXT:
        return Sibling(s, item, 1);
    case TVGN_PREVIOUS:
        return Sibling(s, item, -1);
    case TVGN_PARENT: {
        const TreeNode* node = s.Find(item);
        return node ? node->parent : nullptr;
    }
    case TVGN_CHILD: {
        // The children of the root are the top-level items, so this gives the first of them.
        if (IsRootArg(item)) {
            return NextItem(s, nullptr, TVGN_ROOT);
        }
        const TreeNode* node = s.Find(item);
        return node && !node->children.empty() ? node->children.front() : nullptr;
    }
    default:
        return nullptr;
    }
}

BOOL Expand(WindowRecord& rec, HTREEITEM item, UINT code) {
    auto& s = rec.State<TreeViewState>();
    TreeNode* node = s.Find(item);
    if (!node) {
        return FALSE;
    }
    const bool expanded = node->state & TVIS_EXPANDED;
    // Toggle inverts the present state, TVE_EXPAND opens, and other codes close. If that is the
    // state already, the call succeeds without notifying the parent.
    const bool expand = code == TVE_TOGGLE ? !expanded : code == TVE_EXPAND;
    if (expand == expanded) {
        return TRUE;
    }
    NMTREEVIEW info;
    info.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    info.itemNew = NotifyItem(s, item);
    if (NotifyParent(rec.handle, info.hdr, TVN_ITEMEXPANDING) || !::IsWindow(rec.handle)) {
        return FALSE;
    }
    // The handler may have deleted the item, or added children to it on demand, so the node is
    // looked up again before its state changes.
    node = s.Find(item);
    if (!node) {
        return FALSE;
    }
    node->state = expand ? node->state | TVIS_EXPANDED : node->state & ~TVIS_EXPANDED;
    NotifyObservers(rec.handle, WindowChange::Content);
    // Read again so that TVN_ITEMEXPANDED carries the new state rather than the one sent with
    // TVN_ITEMEXPANDING.
    info.itemNew = NotifyItem(s, item);
    NotifyParent(rec.handle, info.hdr, TVN_ITEMEXPANDED);
    return TRUE;
}

// Updates the fields named by the mask. State bits are not taken from here: expansion and
// selection go through Expand and SelectTreeItem, which notify the parent.
BOOL SetItem(WindowRecord& rec, const TVITEM& item) {
    auto& s = rec.State<TreeViewState>();
    TreeNode* node = s.Find(item.hItem);
    if (!node) {
        return FALSE;
    }
    if ((item.mask & TVIF_TEXT) && item.pszText) {
        node->text = item.pszText;
    }
    if (item.mask & TVIF_PARAM) {
        node->data = item.lParam;
    }
    if (item.mask & TVIF_CHILDREN) {
        node->childrenFlag = item.cChildren;
    }
    // The data value is not shown, so changing it alone tells observers nothing.
    if (item.mask & (TVIF_TEXT | TVIF_CHILDREN)) {
        NotifyObservers(rec.handle, WindowChange::Content);
    }
    return TRUE;
}

} // namespace

std::unique_ptr<ControlState> MakeTreeViewState() {
    return std::make_unique<TreeViewState>();
}

// The common path for changing the selection; a null item clears it. The action code goes to the
// parent in both notifications. False means that the window or item is not valid, the parent
// refused, or a handler removed one of them; choosing the selected item again is true without
// notifications.
bool SelectTreeItem(HWND hTree, HTREEITEM item, UINT action) {
    WindowRecord* rec = Lookup(hTree);
    // The handle may belong to another kind of control, whose record does not hold a
    // TreeViewState, so the class is checked before the state is fetched.
    if (!rec || !EqualsNoCase(rec->className, kTreeViewClass)) {
        return false;
    }
    auto& s = rec->State<TreeViewState>();
    if (item && !s.Find(item)) {
        return false;
    }
    if (s.caret == item) {
        return true;
    }
    NMTREEVIEW info;
    info.action = action;
    info.itemOld = NotifyItem(s, s.caret);
    info.itemNew = NotifyItem(s, item);
    if (NotifyParent(hTree, info.hdr, TVN_SELCHANGING) || !::IsWindow(hTree)) {
        return false;
    }
    // The parent's handler has just run and may have deleted the item that was to be selected.
    if (item && !s.Find(item)) {
        return false;
    }
    // Looks up the caret as it is now, which also copes with an old item that the handler deleted.
    if (TreeNode* old = s.Find(s.caret)) {
        old->state &= ~TVIS_SELECTED;
    }
    s.caret = item;
    if (TreeNode* now = s.Find(item)) {
        now->state |= TVIS_SELECTED;
    }
    NotifyObservers(hTree, WindowChange::Selection);
    // itemOld was captured while still selected, so its bit is cleared by hand. Keeping that
    // snapshot gives the handler the old data value even if the node is gone.
    info.itemOld.state &= ~TVIS_SELECTED;
    info.itemNew = NotifyItem(s, item);
    NotifyParent(hTree, info.hdr, TVN_SELCHANGED);
    return true;
}

LRESULT TreeViewProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& s = rec.State<TreeViewState>();
    // A handle for the messages that carry one in lParam. For insert, get and set, lParam is a
    // pointer to a structure and this value is not used.
    const auto item = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
    case TVM_INSERTITEM: {
        const auto* insert = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
        return insert ? reinterpret_cast<LRESULT>(Insert(rec, *insert)) : 0;
    }
    case TVM_DELETEITEM:
        return Delete(rec, item);
    case TVM_GETCOUNT:
        // Counts items at every depth, also those under collapsed parents.
        return static_cast<LRESULT>(s.nodes.size());
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(NextItem(s, item, static_cast<UINT>(wParam)));
    case TVM_SELECTITEM:
        if (wParam != TVGN_CARET) {
            return FALSE;
        }
        return SelectTreeItem(rec.handle, item, TVC_UNKNOWN) ? TRUE : FALSE;
    case TVM_GETITEM: {
        auto* out = reinterpret_cast<TVITEM*>(lParam);
        const TreeNode* node = out ? s.Find(out->hItem) : nullptr;
        if (!node) {
            return FALSE;
        }
        ReadNode(*node, *out);
        return TRUE;
    }
    case TVM_SETITEM: {
        const auto* in = reinterpret_cast<const TVITEM*>(lParam);
        return in ? SetItem(rec, *in) : FALSE;
    }
    case TVM_EXPAND:
        return Expand(rec, item, static_cast<UINT>(wParam));
    case TVM_ENSUREVISIBLE: {
        // Expands the ancestors, as the control does to show the item.
        const TreeNode* node = s.Find(item);
        if (!node) {
            return FALSE;
        }
        for (HTREEITEM at = node->parent; at && ::IsWindow(rec.handle);) {
            // The next ancestor is fetched before expanding, since the handlers that Expand calls
            // may delete this one. For an item at A/B/item, B opens first and then A; the item
            // itself is not expanded. A refusal by the parent does not stop the climb.
            const HTREEITEM next = s.Find(at) ? s.nodes.at(at).parent : nullptr;
            Expand(rec, at, TVE_EXPAND);
            at = next;
        }
        return TRUE;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        NotifyFocusChange(rec.handle, message);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_DESTROY:
        // Drops the selection without notifying the parent, so later queries during destruction
        // find none.
        s.caret = nullptr;
        return GenericProc(rec, message, wParam, lParam);
    default:
        return GenericProc(rec, message, wParam, lParam);
    }
}

} // namespace mfc::detail

std::string mfc::TreeItemText(HWND hTree, HTREEITEM hItem) {
    // Grows the buffer until the text fits (the message copies what fits and answers no length).
    for (std::size_t size = 256;; size *= 4) {
        std::string buffer(size, '\0');
        TVITEM item;
        item.mask = TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        if (!::SendMessage(hTree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item))) {
            return {};
        }
        // Cuts the buffer at the terminator, so that the string's size is the length of the text.
        buffer.resize(std::char_traits<char>::length(buffer.c_str()));
        // A text that fills the buffer may have been cut short, so it is read again: 254
        // characters are accepted at size 256, while 255 lead to another try at 1024.
        if (buffer.size() + 1 < size) {
            return buffer;
        }
    }
}

// Climbs to the top level and puts each caption in front: for c below b below a the path grows
// "c", "b/c", "a/b/c". A null or unknown handle gives an empty string. Slashes inside captions are
// not escaped.
std::string mfc::TreeItemPath(HWND hTree, HTREEITEM hItem) {
    std::string path;
    for (HTREEITEM at = hItem; at; at = reinterpret_cast<HTREEITEM>(::SendMessage(
                                       hTree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(at)))) {
        path = path.empty() ? TreeItemText(hTree, at) : TreeItemText(hTree, at) + "/" + path;
    }
    return path;
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(mfc::kTreeViewClass, "", dwStyle, rect, pParentWnd, nID);
}
HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* pInsert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pInsert)));
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT insert;
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(lpszItem);
    return InsertItem(&insert);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    // A null handle is refused here; only DeleteAllItems empties the tree.
    return hItem ? static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem))) : FALSE;
}
BOOL CTreeCtrl::DeleteAllItems() {
    // TVI_ROOT stands for the whole tree in Delete; the call succeeds on an empty tree too.
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)));
}
UINT CTreeCtrl::GetCount() const {
    return static_cast<UINT>(SendMessage(TVM_GETCOUNT));
}
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
}
HTREEITEM CTreeCtrl::GetRootItem() const {
    return GetNextItem(nullptr, TVGN_ROOT);
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_CHILD);
}
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PREVIOUS);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PARENT);
}
HTREEITEM CTreeCtrl::GetSelectedItem() const {
    return GetNextItem(nullptr, TVGN_CARET);
}
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)));
}
// Also true for an item without children whose children flag was set to a nonzero value, as for a
// branch to be filled when it is opened.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEM item;
    item.mask = TVIF_CHILDREN;
    item.hItem = hItem;
    return GetItem(&item) && item.cChildren != 0;
}
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CTreeCtrl::SetItem(const TVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    return CString(mfc::TreeItemText(m_hWnd, hItem).c_str());
}
// A null text leaves the caption alone and still answers TRUE if the item exists.
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    TVITEM item;
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<char*>(lpszItem);
    return SetItem(&item);
}
// Zero may be the stored value or mean that there is no such item; GetItem tells the two apart.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM item;
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEM item;
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
// Answers only the bits in nStateMask, and 0 also for an unknown item.
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    TVITEM item;
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    return GetItem(&item) ? item.state : 0;
}
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)));
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)));
}
