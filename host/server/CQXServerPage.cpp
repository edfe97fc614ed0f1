/*
 * Holds a page's parameters, variables and components in one store with three lists, and converts
 * them to and from a single stored text. The Add methods and LoadFromText write to the store, the
 * list objects handed out work on the same store, and GetText composes its records. An unreadable
 * text stays in the store beside the empty lists and is what GetText returns until a record is
 * added or a list is cleared.
 */
#include "host/server/CQXServerPage.h"

#include "host/server/StoredText.h"

namespace tp::server {
namespace {

// The values index the store's lists and GetText's letters; kListCount must stay last, since it
// gives the number of lists.
enum List : std::size_t { kParameters, kVariables, kComponents, kListCount };

// The kind letter of each list's records and how many fields they hold: a
// variable added without a type has five.
const std::vector<StoredRecordKind>& Kinds() {
    static const std::vector<StoredRecordKind> kinds = {{u'P', 2, 2}, {u'V', 5, 6}, {u'C', 10, 10}};
    return kinds;
}

// Makes a new list object on each call, but all of them share the store: clearing one list shows
// in the page and in other list objects, and a list keeps the store alive after the page object is
// gone.
template <class ListObject>
HRESULT HandOut(const std::shared_ptr<RecordStore>& store, List list, IDispatch** pp) {
    if (!pp)
        return E_POINTER;
    CComPtr<ListObject> object = com::MakeComObject<ListObject>(store, list);
    return object->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(pp));
}

} // namespace

CQXServerPage::CQXServerPage() : m_store(std::make_shared<RecordStore>(kListCount)) {}

HRESULT CQXServerPage::GetParameters(IDispatch** ppList) {
    return HandOut<CQXParameterList>(m_store, kParameters, ppList);
}

HRESULT CQXServerPage::GetVariables(IDispatch** ppList) {
    return HandOut<CQXVariableList>(m_store, kVariables, ppList);
}

HRESULT CQXServerPage::GetComponents(IDispatch** ppList) {
    return HandOut<CQXComponentList>(m_store, kComponents, ppList);
}

HRESULT CQXServerPage::AddParameter(BSTR name, BSTR defaultValue) {
    // The field order here and in the other Add methods must match the indexes of the record's
    // getters, since fields have no names in the store. Adding also drops a kept unreadable text.
    m_store->Add(kParameters, {TextOf(name), TextOf(defaultValue)});
    return S_OK;
}

HRESULT CQXServerPage::AddVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName,
                                   BSTR clientAccess) {
    // Five fields only: get_DataType asks for index 5, finds none and answers an empty string.
    m_store->Add(kVariables, {TextOf(name), TextOf(initialValue), TextOf(lifeTime), TextOf(sessionName),
                              TextOf(clientAccess)});
    return S_OK;
}

HRESULT CQXServerPage::AddTypedVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName,
                                        BSTR clientAccess, BSTR dataType) {
    // The type goes last, so the first five fields have the same indexes as in an untyped
    // variable.
    m_store->Add(kVariables, {TextOf(name), TextOf(initialValue), TextOf(lifeTime), TextOf(sessionName),
                              TextOf(clientAccess), TextOf(dataType)});
    return S_OK;
}

HRESULT CQXServerPage::AddComponent(BSTR name, BSTR component, BSTR server, BSTR interfaceName, BSTR lifeTime,
                                    BSTR sessionName, BSTR userIDBindType, BSTR userIDValue,
                                    BSTR passwordBindType, BSTR passwordValue) {
    m_store->Add(kComponents, {TextOf(name), TextOf(component), TextOf(server), TextOf(interfaceName),
                               TextOf(lifeTime), TextOf(sessionName), TextOf(userIDBindType),
                               TextOf(userIDValue), TextOf(passwordBindType), TextOf(passwordValue)});
    return S_OK;
}

HRESULT CQXServerPage::LoadFromText(BSTR text) {
    // All three lists are emptied before parsing, so a failed load leaves no records from the
    // previous text.
    for (auto& list : m_store->lists)
        list.clear();
    m_store->keptText.reset();
    std::u16string stored = TextOf(text);
    auto records = ParseStoredText(stored, Kinds());
    if (!records) {
        // Set directly, not through the store's Add or Clear, because those would reset it.
        m_store->keptText = std::move(stored);
        return S_FALSE;
    }
    for (StoredRecord& record : *records) {
        // The last branch takes every other letter as a component, so a new kind needs a case here
        // as well as entries in Kinds and kLetters.
        List list = record.kind == u'P' ? kParameters : record.kind == u'V' ? kVariables : kComponents;
        m_store->lists[list].push_back(std::move(record.fields));
    }
    return S_OK;
}

HRESULT CQXServerPage::GetText(BSTR* pText) {
    if (m_store->keptText)
        return PutText(pText, *m_store->keptText);
    std::vector<StoredRecord> records;
    // Must follow the order of List. Records are written list by list, so a text read as C, P, V
    // comes out as P, V, C, with the order inside each list kept.
    static constexpr char16_t kLetters[kListCount] = {u'P', u'V', u'C'};
    for (std::size_t list = 0; list < kListCount; ++list) {
        for (const RecordFields& fields : m_store->lists[list])
            records.push_back({kLetters[list], fields});
    }
    return PutText(pText, ComposeStoredText(records));
}

} // namespace tp::server
