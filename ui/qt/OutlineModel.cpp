/*
 * Presents a page tree to a Qt view as rows of tags in three columns. Every valid index carries
 * its node id as internal id, so NodeOf reads it straight back, while RowOf has to search a list
 * for the way from node to row. Those lists come from ChildrenOf, which fills m_children on
 * demand. Once m_filter is set, its vector takes their place as the only level. An edit of the
 * tree does not update the lists, so Refresh has to run before the view asks for rows again.
 */
#include "ui/qt/OutlineModel.h"

#include "host/tree/PageTree.h"

#include <algorithm>

namespace tagprops::qt {

using tp::tree::kNoNode;
using tp::tree::NodeId;

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

OutlineModel::OutlineModel(const tp::tree::PageTree& tree, QObject* parent)
    : QAbstractItemModel(parent), m_tree(tree) {}

void OutlineModel::CollectTags(NodeId first, std::vector<NodeId>& out) const {
    // Children that are no tags (text, comments) are skipped, and their own
    // children are none; tags nest inside tags only.
    for (NodeId child = first; child != kNoNode; child = m_tree.nextSibling(child)) {
        if (m_tree.isTag(child))
            out.push_back(child);
    }
}

// The returned reference survives the listing of other nodes, because an unordered_map does not
// move its elements when it grows; the clear in Refresh ends it. A node without tags gets an empty
// list, which is kept as well.
const std::vector<NodeId>& OutlineModel::ChildrenOf(NodeId node) const {
    auto found = m_children.find(node);
    if (found != m_children.end())
        return found->second;
    std::vector<NodeId> children;
    CollectTags(m_tree.firstChild(node), children);
    return m_children.emplace(node, std::move(children)).first->second;
}

// Steps over ancestors that are no tags, so a row's parent is a row too. A chain that ends before
// the root also yields the root, so the result does not prove that the node is attached; IndexOf
// checks that first.
NodeId OutlineModel::TagParentOf(NodeId node) const {
    NodeId parent = m_tree.parent(node);
    while (parent != kNoNode && parent != m_tree.root() && !m_tree.isTag(parent))
        parent = m_tree.parent(parent);
    return parent == kNoNode ? m_tree.root() : parent;
}

// A linear search, so the cost grows with the number of siblings or matches. The answer is -1 for
// a node that is not in the list, and callers turn that into an invalid index.
int OutlineModel::RowOf(NodeId node) const {
    if (m_filter) {
        auto at = std::find(m_filter->begin(), m_filter->end(), node);
        return at == m_filter->end() ? -1 : static_cast<int>(at - m_filter->begin());
    }
    const std::vector<NodeId>& siblings = ChildrenOf(TagParentOf(node));
    auto at = std::find(siblings.begin(), siblings.end(), node);
    return at == siblings.end() ? -1 : static_cast<int>(at - siblings.begin());
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount)
        return {};
    if (m_filter) {
        if (parent.isValid() || row >= static_cast<int>(m_filter->size()))
            return {};
        return createIndex(row, column, static_cast<quintptr>((*m_filter)[static_cast<std::size_t>(row)]));
    }
    const NodeId parentNode = parent.isValid() ? NodeOf(parent) : m_tree.root();
    const std::vector<NodeId>& children = ChildrenOf(parentNode);
    if (row >= static_cast<int>(children.size()))
        return {};
    return createIndex(row, column, static_cast<quintptr>(children[static_cast<std::size_t>(row)]));
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || m_filter)
        return {};
    const NodeId parentNode = TagParentOf(NodeOf(child));
    // The root has no row of its own, so its tags are top-level rows and have an invalid parent.
    if (parentNode == m_tree.root())
        return {};
    int row = RowOf(parentNode);
    return row < 0 ? QModelIndex() : createIndex(row, 0, static_cast<quintptr>(parentNode));
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only cells of the first column have children; this is also why parent()
    // and IndexOf build their indexes in column 0.
    if (parent.column() > 0)
        return 0;
    if (m_filter)
        return parent.isValid() ? 0 : static_cast<int>(m_filter->size());
    return static_cast<int>(ChildrenOf(parent.isValid() ? NodeOf(parent) : m_tree.root()).size());
}

int OutlineModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

bool OutlineModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid())
        return rowCount(parent) > 0;
    if (m_filter || parent.column() > 0)
        return false;
    // Answered without listing: the expander shows before the children are read.
    for (NodeId child = m_tree.firstChild(NodeOf(parent)); child != kNoNode;
         child = m_tree.nextSibling(child)) {
        if (m_tree.isTag(child))
            return true;
    }
    return false;
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const NodeId node = NodeOf(index);
    switch (index.column()) {
    case TagColumn:
        return FromView(m_tree.tagName(node));
    case NamesColumn: {
        QString names;
        if (auto id = m_tree.attributeValue(node, "id"))
            names += "#" + FromView(*id);
        if (auto classes = m_tree.attributeValue(node, "class")) {
            // An id "main", a class "a  b" and a name "q" give "#main .a .b name=q"; without the
            // id the text starts with ".a". The doubled space adds no empty class.
            for (const QString& name : FromView(*classes).split(' ', Qt::SkipEmptyParts))
                names += (names.isEmpty() ? "." : " .") + name;
        }
        if (auto name = m_tree.attributeValue(node, "name"))
            names += (names.isEmpty() ? "name=" : " name=") + FromView(*name);
        return names;
    }
    case LineColumn: {
        auto position = m_tree.lineColumn(node);
        // A node for which the tree has no source position shows "new" instead of a number.
        return position ? QVariant(static_cast<int>(position->line)) : QVariant(QStringLiteral("new"));
    }
    default:
        return {};
    }
}

QVariant OutlineModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TagColumn:
        return QStringLiteral("Tag");
    case NamesColumn:
        return QStringLiteral("ID, class, name");
    case LineColumn:
        return QStringLiteral("Line");
    default:
        return {};
    }
}

NodeId OutlineModel::NodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<NodeId>(index.internalId()) : kNoNode;
}

QModelIndex OutlineModel::IndexOf(NodeId node) const {
    if (node == kNoNode || node == m_tree.root() || !m_tree.isAttached(node))
        return {};
    int row = RowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, 0, static_cast<quintptr>(node));
}

void OutlineModel::SetFilter(std::optional<std::vector<NodeId>> nodes) {
    beginResetModel();
    m_filter = std::move(nodes);
    // Nodes without a source offset count as UINT32_MAX and so come last, in no fixed order among
    // themselves. The lists in m_children stay, so going back to the whole tree does not read them
    // again.
    if (m_filter)
        std::sort(m_filter->begin(), m_filter->end(), [this](NodeId a, NodeId b) {
            return m_tree.sourceOffset(a).value_or(UINT32_MAX) < m_tree.sourceOffset(b).value_or(UINT32_MAX);
        });
    endResetModel();
}

// Only the child lists are dropped. The filter's nodes stay as they were matched before the edit,
// since the selector is not run again here. The reset makes a view forget its current row and
// expanded branches, which the caller has to restore.
void OutlineModel::Refresh() {
    beginResetModel();
    m_children.clear();
    endResetModel();
}

} // namespace tagprops::qt
