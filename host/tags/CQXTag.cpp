/*
 * Presents one tag definition through COM, reading the referenced definition on each call, so that
 * definition must outlive the object.
 */
#include "host/tags/CQXTag.h"

#include "host/tags/CQXAttributeList.h"
#include "host/tags/TagTable.h"
#include "platform/com/Bstr.h"

HRESULT CQXTag::get_Name(BSTR* pName) {
    if (!pName)
        return E_POINTER;
    *pName = com::AllocBstr(std::string_view(m_def.name));
    return S_OK;
}

HRESULT CQXTag::get_TypeGUID(BSTR* pGuid) {
    if (!pGuid)
        return E_POINTER;
    *pGuid = com::AllocBstr(std::string_view(m_def.guid));
    return S_OK;
}

// Builds a fresh read-only list per call. The list holds a reference to this tag, while the tag
// keeps none to the list, so no cycle arises.
HRESULT CQXTag::GetAttributeList(IQXAttributeList** ppList) {
    if (!ppList)
        return E_POINTER;
    std::vector<QXAttributeEntry> entries;
    entries.reserve(m_def.attributes.size());
    for (const auto& attribute : m_def.attributes)
        entries.push_back(QXAttributeEntry::FromDefinition(attribute));
    *ppList = com::MakeComObject<CQXAttributeList>(std::move(entries), true, this).Detach();
    return S_OK;
}

HRESULT CQXTag::get_SelfClose(LONG* pSelfClose) {
    if (!pSelfClose)
        return E_POINTER;
    *pSelfClose = static_cast<LONG>(m_def.body);
    return S_OK;
}
