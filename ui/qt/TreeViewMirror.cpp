/*
 * Copies the model's tree into a Qt tree: it reads a snapshot by tree-view messages, compares it
 * with the items shown and rebuilds them all when a handle, a text or the structure differs. Each
 * Qt item stores its model handle under Qt::UserRole; the selection sync searches for that handle,
 * and a person's clicks and expansions send it back to the model. Filling the Qt tree can raise
 * the same signals as a person does, so the handlers ask AcceptsInput before they deliver
 * anything.
 */
#include "ui/qt/TreeViewMirror.h"

#include "platform/mfc/TreeCtrl.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace tagprops::qt {
namespace {

// One item of the model's tree as the widget shows it.
struct ModelItem {
    HTREEITEM handle = nullptr;
    QString text;
    bool expanded = false;
    std::vector<ModelItem> children;
};

// A null answer means there is no such item, which ends the loop over siblings. TVGN_ROOT and
// TVGN_CARET concern the whole tree and are asked with a null item.
HTREEITEM Next(HWND hWnd, HTREEITEM item, UINT code) {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessage(hWnd, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// The children of parent (null: the top level); iterative over siblings, recursive in depth
// as deep as the dialog's tree (servers, packages, components).
std::vector<ModelItem> ReadChildren(HWND hWnd, HTREEITEM parent) {
    std::vector<ModelItem> items;
    for (HTREEITEM at = parent ? Next(hWnd, parent, TVGN_CHILD) : Next(hWnd, nullptr, TVGN_ROOT); at;
         at = Next(hWnd, at, TVGN_NEXT)) {
        TVITEM state;
        // TVM_GETITEM reads these fields as its question: which item, which of its fields and
        // which state bits. The answer comes back in the same structure.
        state.mask = TVIF_STATE;
        state.hItem = at;
        state.stateMask = TVIS_EXPANDED;
        ::SendMessage(hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&state));
        items.push_back({at, FromModel(mfc::TreeItemText(hWnd, at)), (state.state & TVIS_EXPANDED) != 0,
                         ReadChildren(hWnd, at)});
    }
    return items;
}

// An item without stored data, such as the tree's invisible root, also gives null, because an
// empty QVariant converts to 0.
HTREEITEM HandleOf(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<HTREEITEM>(item->data(0, Qt::UserRole).value<qulonglong>()) : nullptr;
}

// Children are compared in order, so a changed order counts as a difference. The counts are
// compared first, which keeps the index within model.children. The expanded flag is left out, so
// opening a branch does not force a rebuild.
bool Same(const QTreeWidgetItem& widgetItem, const ModelItem& model) {
    if (HandleOf(&widgetItem) != model.handle || widgetItem.text(0) != model.text ||
        widgetItem.childCount() != static_cast<int>(model.children.size())) {
        return false;
    }
    for (int i = 0; i < widgetItem.childCount(); ++i) {
        if (!Same(*widgetItem.child(i), model.children[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

// The caller owns the returned item until it adds it to a parent or a tree, which then owns the
// whole branch.
QTreeWidgetItem* Build(const ModelItem& model) {
    auto* item = new QTreeWidgetItem(QStringList{model.text});
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<qulonglong>(model.handle)));
    for (const ModelItem& child : model.children) {
        item->addChild(Build(child));
    }
    return item;
}

// The item and the model must have the same shape, as the index runs over the widget's children.
// Qt needs an item to be in a tree before it can be expanded, so Build cannot do this.
void ApplyExpansion(QTreeWidgetItem& widgetItem, const ModelItem& model) {
    widgetItem.setExpanded(model.expanded);
    for (int i = 0; i < widgetItem.childCount(); ++i) {
        ApplyExpansion(*widgetItem.child(i), model.children[static_cast<std::size_t>(i)]);
    }
}

// Searches the item itself, then its children depth first. The handle must not be null: the
// invisible root has a null handle and would be taken for a match.
QTreeWidgetItem* FindHandle(QTreeWidgetItem* item, HTREEITEM handle) {
    if (HandleOf(item) == handle) {
        return item;
    }
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = FindHandle(item->child(i), handle)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

TreeViewMirror::TreeViewMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setFocusPolicy(Qt::StrongFocus);
    tree->setRootIsDecorated((Style() & TVS_LINESATROOT) != 0);
    // The handlers use this mirror but are tied to the tree, so they end when the tree is
    // destroyed; the mirror has to live at least that long. current is null when the tree loses
    // its current item, and then there is nothing to click.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [this](QTreeWidgetItem* current) {
        if (!AcceptsInput() || !current) {
            return;
        }
        const HWND hWnd = m_hWnd;
        const HTREEITEM item = HandleOf(current);
        Deliver([hWnd, item] { return mfc::ClickTreeItem(hWnd, item); });
    });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                     [this](QTreeWidgetItem* item) { Expanded(item, true); });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                     [this](QTreeWidgetItem* item) { Expanded(item, false); });
    SetWidget(tree);
}

QTreeWidget* TreeViewMirror::Tree() const {
    return static_cast<QTreeWidget*>(m_widget.data());
}

void TreeViewMirror::Expanded(QTreeWidgetItem* item, bool expanded) {
    if (!AcceptsInput()) {
        return;
    }
    const HWND hWnd = m_hWnd;
    const HTREEITEM handle = HandleOf(item);
    Deliver([hWnd, handle, expanded] { return mfc::ExpandTreeItem(hWnd, handle, expanded); });
}

void TreeViewMirror::SyncContent() {
    QTreeWidget* tree = Tree();
    if (!tree) {
        return;
    }
    const std::vector<ModelItem> model = ReadChildren(m_hWnd, nullptr);
    QTreeWidgetItem* root = tree->invisibleRootItem();
    bool same = root->childCount() == static_cast<int>(model.size());
    for (int i = 0; same && i < root->childCount(); ++i) {
        same = Same(*root->child(i), model[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        // clear() deletes the items and the current item with them, so the selection is set again
        // from the model after the rebuild.
        tree->clear();
        for (const ModelItem& item : model) {
            tree->addTopLevelItem(Build(item));
        }
        SyncSelection();
    }
    // Runs with or without a rebuild, as both paths leave the two trees in the same shape. When
    // the model only closes a branch, same stays true and this loop alone shows it.
    for (int i = 0; i < root->childCount(); ++i) {
        ApplyExpansion(*root->child(i), model[static_cast<std::size_t>(i)]);
    }
}

void TreeViewMirror::SyncSelection() {
    QTreeWidget* tree = Tree();
    if (!tree) {
        return;
    }
    const HTREEITEM caret = Next(m_hWnd, nullptr, TVGN_CARET);
    QTreeWidgetItem* current = caret ? FindHandle(tree->invisibleRootItem(), caret) : nullptr;
    if (tree->currentItem() != current) {
        tree->setCurrentItem(current);
    }
    // Current item and selection are separate in Qt, so the highlight is removed as well when the
    // model has no caret or its item is not in the tree.
    if (!current) {
        tree->clearSelection();
    }
}

} // namespace tagprops::qt
