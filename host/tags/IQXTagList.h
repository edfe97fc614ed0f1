#pragma once

// The list of tag definitions, and the tags of one name in a parsed page.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXTag;
struct IQXHtmlItem;
struct IQXHtmlTreeExpert;

// Items of a parsed page, in document order.
struct IQXTagCollection : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504904-5450-4000-8000-746167707270}");

    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Item(LONG index, IQXHtmlItem** ppItem) = 0; // E_INVALIDARG out of range
};

struct IQXTagList : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504905-5450-4000-8000-746167707270}");

    // The definition of a tag name; E_FAIL and null for a name it does not know.
    // HTML names ignore case; prefixed names ("jsp:include") compare exactly.
    virtual HRESULT GetTag(BSTR name, IQXTag** ppTag) = 0;
    virtual HRESULT get_Count(LONG* pCount) = 0;          // every definition
    virtual HRESULT Item(LONG index, IQXTag** ppTag) = 0; // E_INVALIDARG out of range
    // Every item of the tree with that tag name (ignoring case), in document order.
    virtual HRESULT GetTagsByName(IQXHtmlTreeExpert* pTree, BSTR name, IQXTagCollection** ppTags) = 0;
};
