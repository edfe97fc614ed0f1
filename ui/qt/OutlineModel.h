#pragma once
// The element tree of a page for a tree view: tag, id/class/name and line of
// every tag-like node (elements, JSP directives and actions), nested as in the
// page. Lazy: a node's children are listed the first time the view asks for
// them, so a 20 MB page shows its first screen after listing a few dozen nodes.
//
// With a filter the model is flat: the nodes a selector matched, in document
// order. Node ids stay valid across edits, so Refresh() after an edit keeps
// what the view shows and only forgets the listed children.

#include "host/tree/Node.h"

#include <QAbstractItemModel>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tp::tree {
class PageTree;
}

namespace tagprops::qt {

class OutlineModel : public QAbstractItemModel {
public:
    enum Column { TagColumn, NamesColumn, LineColumn, ColumnCount };

    explicit OutlineModel(const tp::tree::PageTree& tree, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The node an index stands for; kNoNode for an invalid index.
    tp::tree::NodeId NodeOf(const QModelIndex& index) const;
    // The index of a node (its ancestors listed on the way); invalid when the
    // node is not shown (detached, or left out by the filter).
    QModelIndex IndexOf(tp::tree::NodeId node) const;

    // Shows only these nodes, flat; nullopt shows the whole tree again.
    void SetFilter(std::optional<std::vector<tp::tree::NodeId>> nodes);
    bool Filtered() const { return m_filter.has_value(); }
    // After an edit of the tree: the rows are read again.
    void Refresh();
    // How many nodes have had their children listed (for tests of laziness).
    std::size_t ListedParents() const { return m_children.size(); }

private:
    // The tag-like children of a node (the root for the top), listed once.
    const std::vector<tp::tree::NodeId>& ChildrenOf(tp::tree::NodeId node) const;
    // The nearest tag-like ancestor, or the root.
    tp::tree::NodeId TagParentOf(tp::tree::NodeId node) const;
    int RowOf(tp::tree::NodeId node) const;
    void CollectTags(tp::tree::NodeId first, std::vector<tp::tree::NodeId>& out) const;

    const tp::tree::PageTree& m_tree;
    mutable std::unordered_map<tp::tree::NodeId, std::vector<tp::tree::NodeId>> m_children;
    std::optional<std::vector<tp::tree::NodeId>> m_filter;
};

} // namespace tagprops::qt
