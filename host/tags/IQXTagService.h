#pragma once

// The tag-definition service: create it by class, run it (OleRun), then ask it
// for the tag list, the list of every known attribute and tag type GUIDs.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXTagList;
struct IQXAttributeList;

struct IQXTagService : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{57BE7A04-1A3A-11D1-9943-0060B01A5627}");

    virtual HRESULT GetTagList(IQXTagList** ppList) = 0;
    // Every attribute name any tag knows, once each, with whether its value is
    // stored escaped in the design view.
    virtual HRESULT GetAttributeList(IQXAttributeList** ppList) = 0;
    // The braced type GUID of a tag name; S_FALSE and null when the name has none.
    virtual HRESULT GetTagGUID(BSTR tagName, BSTR* pGuid) = 0;
};

inline constexpr CLSID CLSID_QXTagService = com::GuidLiteral("{9999D6A8-0000-11D6-80CB-00065B012DCF}");

namespace tp::tags {
// Registers the service and the attribute-list class with the class registry.
// Safe to call more than once.
void RegisterTagClasses();
} // namespace tp::tags
