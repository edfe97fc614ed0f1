#pragma once

// The tag list of the service: one definition object per row of the tag table,
// made once and shared by every caller.

#include "host/tags/CQXTag.h"
#include "host/tags/IQXTagList.h"
#include "platform/com/Unknown.h"

#include <map>
#include <vector>

class CQXTagList final : public com::ComObject<IQXTagList> {
public:
    CQXTagList();

    HRESULT GetTag(BSTR name, IQXTag** ppTag) override;
    HRESULT get_Count(LONG* pCount) override;
    HRESULT Item(LONG index, IQXTag** ppTag) override;
    HRESULT GetTagsByName(IQXHtmlTreeExpert* pTree, BSTR name, IQXTagCollection** ppTags) override;

    // The definition object of a name, without a reference for the caller; null when unknown.
    CQXTag* FindTag(std::string_view name) const;

private:
    std::vector<CComPtr<CQXTag>> m_tags; // in table order
    // The definitions of the page's tag libraries, made when first asked for.
    mutable std::map<const tp::tags::TagDef*, CComPtr<CQXTag>> m_libraryTags;
};
