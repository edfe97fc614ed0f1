#pragma once
// CTreeCtrl ("SysTreeView32"): items with a text, item data and children, one
// selected item (the caret) and an expanded state per item. Selection changes
// send TVN_SELCHANGING (which may refuse) and TVN_SELCHANGED, expansion changes
// TVN_ITEMEXPANDING and TVN_ITEMEXPANDED, deletions TVN_DELETEITEM per item, to
// the parent as WM_NOTIFY. Handles of deleted items are refused, never reused.

#include "platform/mfc/Wnd.h"

#include <string>

namespace mfc {
// An item's text read through TVM_GETITEM; empty for a stale item.
std::string TreeItemText(HWND hTree, HTREEITEM hItem);
// The texts of an item and its ancestors from the top joined by '/'.
std::string TreeItemPath(HWND hTree, HTREEITEM hItem);
} // namespace mfc

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() = default;
    using CWnd::Create; // the window-class form stays callable beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsert);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL ItemHasChildren(HTREEITEM hItem) const;

    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(const TVITEM* pItem);
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
};
