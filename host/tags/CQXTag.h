#pragma once

// A tag definition from the tag table.

#include "host/tags/IQXTag.h"
#include "platform/com/Unknown.h"

namespace tp::tags {
struct TagDef;
}

class CQXTag final : public com::ComObject<IQXTag> {
public:
    explicit CQXTag(const tp::tags::TagDef& def) : m_def(def) {}

    HRESULT get_Name(BSTR* pName) override;
    HRESULT get_TypeGUID(BSTR* pGuid) override;
    HRESULT GetAttributeList(IQXAttributeList** ppList) override;
    HRESULT get_SelfClose(LONG* pSelfClose) override;

    const tp::tags::TagDef& Definition() const { return m_def; }

private:
    const tp::tags::TagDef& m_def; // the table lives as long as the process
};
