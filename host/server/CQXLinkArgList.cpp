/*
 * Keeps the arguments of one link as records in a single-list store and converts them to and from
 * stored text. LoadFromText fills the store, Add and Clear change it, and GetText composes the
 * text anew. While the store holds a text that could not be parsed, GetText returns that text
 * instead.
 */
#include "host/server/CQXLinkArgList.h"

#include "host/server/StoredText.h"

namespace tp::server {
namespace {

// Fields in the order of the record: name, bind type, bind value.
const std::vector<StoredRecordKind> kKinds = {{u'A', 3, 3}};

} // namespace

CQXLinkArgList::CQXLinkArgList() : m_store(std::make_shared<RecordStore>(1)) {}

HRESULT CQXLinkArgList::get_Count(LONG* pCount) {
    if (!pCount)
        return E_POINTER;
    *pCount = static_cast<LONG>(m_store->lists[0].size());
    return S_OK;
}

HRESULT CQXLinkArgList::Item(VARIANT index, IDispatch** ppItem) {
    if (!ppItem)
        return E_POINTER;
    *ppItem = nullptr;
    std::optional<LONG> i = IndexOf(index);
    const auto& records = m_store->lists[0];
    if (!i || *i < 0 || static_cast<std::size_t>(*i) >= records.size())
        return E_INVALIDARG;
    // The item is a snapshot: it has its own copy of the fields, so later changes to the list
    // don't reach it.
    CComPtr<CQXLinkArg> arg = com::MakeComObject<CQXLinkArg>(records[*i]);
    return arg->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(ppItem));
}

HRESULT CQXLinkArgList::Add(BSTR name, BSTR bindValue, BSTR bindType) {
    // The call takes value before type, but the record holds type before value, the order in which
    // CQXLinkArg's getters index it.
    m_store->Add(0, {TextOf(name), TextOf(bindType), TextOf(bindValue)});
    return S_OK;
}

HRESULT CQXLinkArgList::Clear() {
    m_store->Clear(0);
    return S_OK;
}

HRESULT CQXLinkArgList::LoadFromText(BSTR text) {
    // Old records go before parsing, so a failed load leaves a count of 0, not the previous
    // arguments.
    m_store->lists[0].clear();
    m_store->keptText.reset();
    std::u16string stored = TextOf(text);
    auto records = ParseStoredText(stored, kKinds);
    if (!records) {
        m_store->keptText = std::move(stored);
        return S_FALSE;
    }
    for (StoredRecord& record : *records)
        m_store->lists[0].push_back(std::move(record.fields));
    return S_OK;
}

HRESULT CQXLinkArgList::GetText(BSTR* pText) {
    // Add and Clear reset the kept text, so after either one the text is composed from the
    // records.
    if (m_store->keptText)
        return PutText(pText, *m_store->keptText);
    std::vector<StoredRecord> records;
    for (const RecordFields& fields : m_store->lists[0])
        records.push_back({u'A', fields});
    return PutText(pText, ComposeStoredText(records));
}

} // namespace tp::server
