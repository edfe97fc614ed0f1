/*
 * Serves a list of node ids fixed at construction, making a new item on each request.
 */
#include "host/tree/CQXHtmlItemCollection.h"

#include "host/tree/CQXHtmlItem.h"

HRESULT CQXHtmlItemCollection::get_Count(LONG* pCount) {
    if (!pCount) {
        return E_POINTER;
    }
    *pCount = static_cast<LONG>(m_ids.size());
    return S_OK;
}

HRESULT CQXHtmlItemCollection::Item(LONG index, IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    // Indexes run from 0 to Count - 1; with three ids, 3 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= m_ids.size()) {
        return E_INVALIDARG;
    }
    return CQXHtmlItem::Make(m_state, m_ids[static_cast<std::size_t>(index)], ppItem);
}
