/*
 * Answers length, item and tags from a list of node ids that Nodes brings up to date on demand.
 * Live collections keep a rule, made of a root and perhaps a tag name, and rerun it when the
 * model's revision has moved; fixed ones keep the ids they were given. Elements are wrapped only
 * when handed out, through CDesignElement::ForNode.
 */
#include "host/design/CDesignCollection.h"

#include "host/design/CDesignElement.h"
#include "host/tree/PageTree.h"

using tp::design::DesignContext;
using tp::design::NodeId;

CComPtr<CDesignCollection> CDesignCollection::Descendants(std::shared_ptr<DesignContext> context,
                                                          NodeId within, std::string tagName) {
    return CComPtr<CDesignCollection>(
        new CDesignCollection(std::move(context), Mode::Descendants, within, std::move(tagName), {}));
}

CComPtr<CDesignCollection> CDesignCollection::Children(std::shared_ptr<DesignContext> context,
                                                       NodeId parent) {
    return CComPtr<CDesignCollection>(
        new CDesignCollection(std::move(context), Mode::Children, parent, {}, {}));
}

CComPtr<CDesignCollection> CDesignCollection::Fixed(std::shared_ptr<DesignContext> context,
                                                    std::vector<NodeId> nodes) {
    return CComPtr<CDesignCollection>(
        new CDesignCollection(std::move(context), Mode::Fixed, tp::design::kNoNode, {}, std::move(nodes)));
}

CDesignCollection::CDesignCollection(std::shared_ptr<DesignContext> context, Mode mode, NodeId root,
                                     std::string tagName, std::vector<NodeId> nodes)
    : m_context(std::move(context)), m_mode(mode), m_root(root), m_tagName(std::move(tagName)),
      m_nodes(std::move(nodes)) {}

// The reference is to the member list, so a further call after a document change alters what it
// refers to.
const std::vector<NodeId>& CDesignCollection::Nodes() {
    // Recomputed after each change of the document, so the collection stays live as a browser's does.
    if (m_mode == Mode::Fixed || m_revision == m_context->model.revision())
        return m_nodes;
    m_nodes = m_mode == Mode::Children ? m_context->model.children(m_root)
                                       : m_context->model.descendants(m_root, m_tagName);
    m_revision = m_context->model.revision();
    return m_nodes;
}

HRESULT CDesignCollection::get_length(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = LONG(Nodes().size());
    return S_OK;
}

HRESULT CDesignCollection::item(VARIANT name, VARIANT index, IDispatch** pdisp) {
    if (!pdisp)
        return E_POINTER;
    *pdisp = nullptr;
    const std::vector<NodeId>& nodes = Nodes();
    // A number as name is a position. One out of range, negative included, is answered with null
    // and S_OK, not with an error.
    if (std::optional<LONG> at = tp::design::VariantIndex(name)) {
        if (*at < 0 || size_t(*at) >= nodes.size())
            return S_OK;
        return tp::design::PutInterface(pdisp, CDesignElement::ForNode(m_context, nodes[size_t(*at)]));
    }
    if (name.vt != VT_BSTR)
        return E_INVALIDARG;
    // By ID or NAME; with an index, the index-th element of that name.
    std::string wanted = tp::design::ToUtf8(name.bstrVal);
    // Without a usable index the first match is returned.
    LONG skip = tp::design::VariantIndex(index).value_or(0);
    for (NodeId node : nodes) {
        auto id = m_context->model.attributeText(node, "id");
        auto nm = m_context->model.attributeText(node, "name");
        bool match = (id && tp::tree::namesEqual(*id, wanted)) || (nm && tp::tree::namesEqual(*nm, wanted));
        // skip drops only on a match, since && tests match first. With index 1 the first match
        // takes it from 1 to 0 and the second is returned. A negative index gives null.
        if (match && skip-- == 0)
            return tp::design::PutInterface(pdisp, CDesignElement::ForNode(m_context, node));
    }
    return S_OK;
}

HRESULT CDesignCollection::tags(VARIANT tagName, IDispatch** pdisp) {
    if (!pdisp)
        return E_POINTER;
    std::string name = tp::design::VariantText(tagName);
    // The result is a fixed list: it holds the elements that match now and does not follow later
    // changes of the document.
    std::vector<NodeId> matching;
    for (NodeId node : Nodes())
        if (m_context->model.hasTagName(node, name))
            matching.push_back(node);
    return tp::design::PutInterface(pdisp, Fixed(m_context, std::move(matching)));
}
