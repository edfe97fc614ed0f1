#pragma once

// A fixed list of items of one page (the tags of a name, the directives).

#include "host/tags/IQXTagList.h"
#include "host/tree/TreeState.h"

#include <vector>

class CQXHtmlItemCollection final : public com::ComObject<IQXTagCollection> {
public:
    CQXHtmlItemCollection(tp::tree::SharedTreeState state, std::vector<tp::tree::NodeId> ids)
        : m_state(std::move(state)), m_ids(std::move(ids)) {}

    HRESULT get_Count(LONG* pCount) override;
    HRESULT Item(LONG index, IQXHtmlItem** ppItem) override;

private:
    tp::tree::SharedTreeState m_state;
    std::vector<tp::tree::NodeId> m_ids;
};
