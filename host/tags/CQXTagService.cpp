/*
 * Serves tag-definition queries from one shared object. The constructor makes the tag list once
 * and GetTagList hands out that same list, while GetAttributeList builds a new one per call. A
 * GUID lookup tries the built-in table first, so a built-in name wins over a page library's tag of
 * the same name. Creation by class ends at Instance too.
 */
#include "host/tags/CQXTagService.h"

#include "host/tags/CQXAttributeList.h"
#include "host/tags/CQXTag.h"
#include "host/tags/CQXTagList.h"
#include "host/tags/PageTagDefinitions.h"
#include "host/tags/TagTable.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"

CQXTagService::CQXTagService() : m_tagList(com::MakeComObject<CQXTagList>()) {}

CComPtr<CQXTagService> CQXTagService::Instance() {
    // Lives until the process ends, like the library that would hold it.
    static CComPtr<CQXTagService> service = com::MakeComObject<CQXTagService>();
    return service;
}

HRESULT CQXTagService::GetTagList(IQXTagList** ppList) {
    if (!ppList)
        return E_POINTER;
    *ppList = m_tagList.Get();
    (*ppList)->AddRef();
    return S_OK;
}

HRESULT CQXTagService::GetAttributeList(IQXAttributeList** ppList) {
    if (!ppList)
        return E_POINTER;
    // Each caller gets its own list, so that enumerations do not share a position.
    std::vector<QXAttributeEntry> entries;
    for (const auto& attribute : tp::tags::TagTable::Instance().AllAttributes())
        entries.push_back(QXAttributeEntry::FromDefinition(attribute));
    *ppList = com::MakeComObject<CQXAttributeList>(std::move(entries), true).Detach();
    return S_OK;
}

HRESULT CQXTagService::GetTagGUID(BSTR tagName, BSTR* pGuid) {
    if (!pGuid)
        return E_POINTER;
    *pGuid = nullptr;
    std::string name = com::BstrToUtf8(tagName);
    const tp::tags::TagDef* def = tp::tags::TagTable::Instance().Find(name);
    if (!def)
        def = tp::tags::PageTagDefinitions::Find(name);
    if (!def)
        return S_FALSE;
    *pGuid = com::AllocBstr(std::string_view(def->guid));
    return S_OK;
}

HRESULT CQXTagService::Run() {
    // A flag for IsRunning; the other methods answer whether or not it is set.
    m_running = true;
    return S_OK;
}

BOOL CQXTagService::IsRunning() {
    return m_running ? TRUE : FALSE;
}

namespace tp::tags {

void RegisterTagClasses() {
    com::RegisterClassFactory(CLSID_QXTagService, [](IUnknown* outer, REFIID riid, void** ppv) -> HRESULT {
        // One object shared by all callers cannot be made part of a single outer object.
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // QueryInterface adds the caller's own reference; the one held by the returned smart
        // pointer ends with this statement.
        return CQXTagService::Instance()->QueryInterface(riid, ppv);
    });
    com::RegisterClassFactory(CLSID_QXAttributeList, com::FactoryOf<CQXAttributeList>());
}

} // namespace tp::tags
