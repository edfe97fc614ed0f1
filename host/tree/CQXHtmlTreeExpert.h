#pragma once

// The IQXHtmlTreeExpert of one parsed page (empty until the parser fills it).

#include "host/tree/IQXHtmlTreeExpert.h"
#include "host/tree/SourceText.h"
#include "host/tree/TreeState.h"

#include <string>

class CQXHtmlTreeExpert final : public com::ComObject<IQXHtmlTreeExpert> {
public:
    CQXHtmlTreeExpert();

    // Our object behind an interface, or null for someone else's.
    static CQXHtmlTreeExpert* FromInterface(IUnknown* tree);

    // Parses the page into this tree; false when it was filled already.
    bool Fill(tp::tree::SourceText text, IQXTagList* tagList, tp::tree::Markup markup = tp::tree::Markup::Jsp);
    bool IsFilled() const { return m_state->tree != nullptr; }
    // The page tree, for the host's own code (null before filling).
    tp::tree::PageTree* Tree() const { return m_state->tree.get(); }

    HRESULT GetRootItem(IQXHtmlItem** ppItem) override;
    HRESULT GetTagsByName(BSTR name, IQXTagCollection** ppTags) override;
    HRESULT GetDirectiveTags(IQXTagCollection** ppTags) override;
    HRESULT GetHtmlElement(IQXHtmlItem** ppItem) override;
    HRESULT InsertTag(IUnknown* pTag, IQXHtmlItem* pBefore, IQXHtmlItem** ppInserted) override;
    HRESULT InsertMarkup(IQXHtmlItem* pAnchor, BSTR where, BSTR markup, IQXHtmlItem** ppFirst) override;
    HRESULT RemoveTag(IQXHtmlItem* pItem) override;
    HRESULT GetText(BSTR* pText) override;
    HRESULT SaveToStream(IStream* pStream) override;
    HRESULT get_IsEdited(BOOL* pEdited) override;
    HRESULT GetTagList(IQXTagList** ppList) override;
    HRESULT putref_HostObject(IUnknown* pObject) override;
    HRESULT GetHostObject(IUnknown** ppObject) override;
    HRESULT GetItemByNodeId(LONG id, IQXHtmlItem** ppItem) override;
    HRESULT GetItemAt(LONG line, LONG column, IQXHtmlItem** ppItem) override;

private:
    // The node of an item of this tree, or kNoNode.
    tp::tree::NodeId NodeOf(IQXHtmlItem* item) const;
    HRESULT Collect(std::string_view name, IQXTagCollection** ppTags);

    tp::tree::SharedTreeState m_state;
    CComPtr<IUnknown> m_hostObject;
};
