#pragma once

// A tag definition: the name of a tag type, its braced type GUID and its known
// attributes. Page-tree items carry one (IQXHtmlItem get/set of its IQXTag).

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXAttributeList;

struct IQXTag : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504903-5450-4000-8000-746167707270}");

    virtual HRESULT get_Name(BSTR* pName) = 0;     // "TABLE", "%@", "jsp:useBean"
    virtual HRESULT get_TypeGUID(BSTR* pGuid) = 0; // braced upper case; empty when it has none
    virtual HRESULT
    GetAttributeList(IQXAttributeList** ppList) = 0; // a new enumeration of its known attributes
    // Whether it may be written without a body: 0 never (content and end tag),
    // 1 either way, 2 always (an empty element).
    virtual HRESULT get_SelfClose(LONG* pSelfClose) = 0;
};
