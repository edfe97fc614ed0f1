/*
 * Serves tag objects by name or index. Table tags get their objects in the constructor; page
 * library tags get theirs on first lookup by name and are not part of Count or Item. GetTagsByName
 * passes the search to the tree.
 */
#include "host/tags/CQXTagList.h"

#include "host/tags/CQXTag.h"
#include "host/tags/PageTagDefinitions.h"
#include "host/tags/TagTable.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"

// Keeps m_tags in the same order as the table, which FindTag relies on.
CQXTagList::CQXTagList() {
    for (const auto& def : tp::tags::TagTable::Instance().Tags())
        m_tags.push_back(com::MakeComObject<CQXTag>(def));
}

// Returns a borrowed pointer; the list keeps the reference. The table is asked first, so its tag
// wins over a library tag of the same name.
CQXTag* CQXTagList::FindTag(std::string_view name) const {
    const auto& table = tp::tags::TagTable::Instance();
    const tp::tags::TagDef* def = table.Find(name);
    // The distance from the table's first element is the index: a definition at data() + 3 belongs
    // to m_tags[3].
    if (def)
        return m_tags[static_cast<size_t>(def - table.Tags().data())].Get();
    const tp::tags::TagDef* library = tp::tags::PageTagDefinitions::Find(name);
    if (!library)
        return nullptr;
    auto made = m_libraryTags.find(library);
    if (made == m_libraryTags.end())
        made = m_libraryTags.emplace(library, com::MakeComObject<CQXTag>(*library)).first;
    return made->second.Get();
}

HRESULT CQXTagList::GetTag(BSTR name, IQXTag** ppTag) {
    if (!ppTag)
        return E_POINTER;
    *ppTag = nullptr;
    CQXTag* tag = FindTag(com::BstrToUtf8(name));
    if (!tag)
        return E_FAIL;
    *ppTag = tag;
    // FindTag adds no reference, so the caller's is taken here.
    tag->AddRef();
    return S_OK;
}

HRESULT CQXTagList::get_Count(LONG* pCount) {
    if (!pCount)
        return E_POINTER;
    *pCount = static_cast<LONG>(m_tags.size());
    return S_OK;
}

HRESULT CQXTagList::Item(LONG index, IQXTag** ppTag) {
    if (!ppTag)
        return E_POINTER;
    *ppTag = nullptr;
    if (index < 0 || static_cast<size_t>(index) >= m_tags.size())
        return E_INVALIDARG;
    *ppTag = m_tags[static_cast<size_t>(index)].Get();
    (*ppTag)->AddRef();
    return S_OK;
}

HRESULT CQXTagList::GetTagsByName(IQXHtmlTreeExpert* pTree, BSTR name, IQXTagCollection** ppTags) {
    if (!ppTags)
        return E_POINTER;
    *ppTags = nullptr;
    if (!pTree)
        return E_POINTER;
    // The tree knows its items; the list only answers for the tree it is given.
    return pTree->GetTagsByName(name, ppTags);
}
