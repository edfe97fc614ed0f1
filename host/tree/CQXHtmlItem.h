/*
 * Ties a shared tree state to a node id and offers the pair as a COM object. Because the node is
 * looked up again on each call, an item is cheap to make and shows the tree as it is now. The tree
 * must be filled before an item is used.
 */
#pragma once

// The IQXHtmlItem of one node of a page tree.

#include "host/tags/IQXTag.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/TreeState.h"

class CQXHtmlItem final : public com::ComObject<IQXHtmlItem> {
public:
    // Takes id as it is; Make is the way in that handles kNoNode.
    CQXHtmlItem(tp::tree::SharedTreeState state, tp::tree::NodeId id) : m_state(std::move(state)), m_id(id) {}

    // A new item for the node (null when id is kNoNode), for out parameters.
    static HRESULT Make(const tp::tree::SharedTreeState& state, tp::tree::NodeId id, IQXHtmlItem** ppItem);
    // Our object behind an interface, or null for someone else's.
    static CQXHtmlItem* FromInterface(IQXHtmlItem* item);

    // CQXHtmlTreeExpert::NodeOf compares this pointer with its own to tell whether an item belongs
    // to its tree.
    const tp::tree::SharedTreeState& State() const { return m_state; }
    tp::tree::NodeId Id() const { return m_id; }

    HRESULT get_TagName(BSTR* pName) override;
    HRESULT put_TagName(BSTR name) override;
    HRESULT GetAttribute(BSTR name, BSTR* pValue) override;
    HRESULT GetDecodedAttribute(BSTR name, BSTR* pValue) override;
    HRESULT SetAttribute(BSTR name, BSTR value) override;
    HRESULT RemoveAttribute(BSTR name) override;
    HRESULT HasAttribute(BSTR name, BOOL* pHas) override;
    HRESULT get_AttributeCount(LONG* pCount) override;
    HRESULT GetAttributeName(LONG index, BSTR* pName) override;
    HRESULT GetAttributeValue(LONG index, BSTR* pValue) override;
    HRESULT GetAttributeList(IQXAttributeList** ppList) override;
    HRESULT GetTag(IQXTag** ppTag) override;
    HRESULT SetTag(IQXTag* pTag) override;
    HRESULT get_StartTagText(BSTR* pText) override;
    HRESULT get_EndTagText(BSTR* pText) override;
    HRESULT get_InnerSource(BSTR* pText) override;
    HRESULT put_InnerSource(BSTR text) override;
    HRESULT get_OuterSource(BSTR* pText) override;
    HRESULT GetFirstChild(IQXHtmlItem** ppItem) override;
    HRESULT GetNextSibling(IQXHtmlItem** ppItem) override;
    HRESULT GetPreviousSibling(IQXHtmlItem** ppItem) override;
    HRESULT GetParent(IQXHtmlItem** ppItem) override;
    HRESULT get_Kind(LONG* pKind) override;
    HRESULT GetTextSpan(LONG* pBegin, LONG* pEnd) override;
    HRESULT GetLineColumn(LONG* pLine, LONG* pColumn) override;
    HRESULT get_NodeId(LONG* pId) override;
    HRESULT get_IsAttached(BOOL* pAttached) override;

private:
    // Dereferences without a check, which is why the tree expert tests IsFilled before it makes
    // items.
    tp::tree::PageTree& Tree() const { return *m_state->tree; }
    // The index among the named attributes (JSP blocks in the tag skipped).
    std::optional<std::uint32_t> NamedAttribute(LONG index) const;

    // Keeps the tree alive for as long as the item lives, even after the tree expert is released.
    tp::tree::SharedTreeState m_state;
    tp::tree::NodeId m_id;
    // Null until SetTag is called; it belongs to this object, so another item of the same node
    // does not see it.
    CComPtr<IQXTag> m_tag;
};
