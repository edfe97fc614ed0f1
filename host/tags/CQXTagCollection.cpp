/*
 * Reports its size from the held items and returns status as HRESULTs; a null out pointer gives
 * E_POINTER, and interface out pointers are cleared before any other result is returned.
 */
#include "host/tags/CQXTagCollection.h"

HRESULT CQXTagCollection::Collect(IQXHtmlTreeExpert* pTree, std::u16string_view name,
                                  IQXTagCollection** ppTags) {
    if (!ppTags)
        return E_POINTER;
    *ppTags = nullptr;
    // FIXME: walk the tree once its item interfaces are published.
    return E_NOTIMPL;
}

HRESULT CQXTagCollection::get_Count(LONG* pCount) {
    if (!pCount)
        return E_POINTER;
    *pCount = static_cast<LONG>(m_items.size());
    return S_OK;
}

HRESULT CQXTagCollection::Item(LONG index, IQXHtmlItem** ppItem) {
    if (!ppItem)
        return E_POINTER;
    *ppItem = nullptr;
    return E_INVALIDARG;
}
