#pragma once

// The items of a parsed page that have one tag name, in document order.

#include "host/tags/IQXTagList.h"
#include "platform/com/Unknown.h"

#include <string_view>
#include <vector>

class CQXTagCollection final : public com::ComObject<IQXTagCollection> {
public:
    // Walks the tree and collects every item whose tag name equals name, ignoring case.
    static HRESULT Collect(IQXHtmlTreeExpert* pTree, std::u16string_view name, IQXTagCollection** ppTags);

    HRESULT get_Count(LONG* pCount) override;
    HRESULT Item(LONG index, IQXHtmlItem** ppItem) override;

private:
    std::vector<CComPtr<IUnknown>> m_items;
};
