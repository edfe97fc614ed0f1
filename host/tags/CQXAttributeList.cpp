/*
 * Implements a COM list of attributes over a plain vector, with a built-in cursor for Reset and
 * Next. Lookups by name ignore ASCII case and take the first match. Attribute objects are made on
 * request from a copy of the entry, so changes go through the list's own methods and do not show
 * in objects already handed out. Getters report a null out pointer as E_POINTER, and S_FALSE marks
 * an absent result.
 */
#include "host/tags/CQXAttributeList.h"

#include "host/tags/IQXTag.h"
#include "host/tags/TagTable.h"
#include "platform/com/Bstr.h"
#include "platform/com/Utf.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace {

using tp::ascii::EqualsNoCase;

HRESULT PutString(std::u16string_view text, BSTR* pOut) {
    if (!pOut)
        return E_POINTER;
    *pOut = com::AllocBstr(text);
    return S_OK;
}

HRESULT PutFlag(bool flag, BOOL* pOut) {
    if (!pOut)
        return E_POINTER;
    *pOut = flag ? TRUE : FALSE;
    return S_OK;
}

// Callers check ppAttribute first. Detach hands the new object's reference to the caller, who must
// release it.
HRESULT PutEntry(const QXAttributeEntry& entry, IQXAttribute** ppAttribute) {
    CComPtr<CQXAttribute> attribute = com::MakeComObject<CQXAttribute>(entry);
    *ppAttribute = attribute.Detach();
    return S_OK;
}

} // namespace

// Leaves value unset: a definition describes an attribute without giving it a value, so get_Value
// answers S_FALSE for it.
QXAttributeEntry QXAttributeEntry::FromDefinition(const tp::tags::AttributeDef& def) {
    QXAttributeEntry entry;
    entry.name = com::Utf8ToUtf16(def.name);
    entry.required = def.required;
    entry.url = def.url;
    entry.escaped = def.escaped;
    entry.allowedValues = com::Utf8ToUtf16(def.allowedValues);
    return entry;
}

HRESULT CQXAttribute::get_Name(BSTR* pName) {
    return PutString(m_entry.name, pName);
}

HRESULT CQXAttribute::get_Value(BSTR* pValue) {
    if (!pValue)
        return E_POINTER;
    // Absent and empty differ: no value gives a null string with S_FALSE, an empty value gives
    // S_OK.
    if (!m_entry.value) {
        *pValue = nullptr;
        return S_FALSE;
    }
    return PutString(*m_entry.value, pValue);
}

HRESULT CQXAttribute::get_Required(BOOL* pRequired) {
    return PutFlag(m_entry.required, pRequired);
}
HRESULT CQXAttribute::get_IsURL(BOOL* pIsURL) {
    return PutFlag(m_entry.url, pIsURL);
}
HRESULT CQXAttribute::get_AllowedValues(BSTR* pValues) {
    return PutString(m_entry.allowedValues, pValues);
}
HRESULT CQXAttribute::get_StoredEscaped(BOOL* pEscaped) {
    return PutFlag(m_entry.escaped, pEscaped);
}

CQXAttributeList::CQXAttributeList(std::vector<QXAttributeEntry> entries, bool readOnly, IQXTag* pTag)
    : m_entries(std::move(entries)), m_readOnly(readOnly), m_tag(pTag) {}

HRESULT CQXAttributeList::Reset() {
    m_next = 0;
    return S_OK;
}

HRESULT CQXAttributeList::Next(IQXAttribute** ppAttribute) {
    if (!ppAttribute)
        return E_POINTER;
    *ppAttribute = nullptr;
    if (m_next >= m_entries.size())
        return S_FALSE;
    // The cursor moves only when an entry is returned, so calls past the end keep answering
    // S_FALSE until Reset, or until Add appends an entry.
    return PutEntry(m_entries[m_next++], ppAttribute);
}

HRESULT CQXAttributeList::get_Count(LONG* pCount) {
    if (!pCount)
        return E_POINTER;
    *pCount = static_cast<LONG>(m_entries.size());
    return S_OK;
}

HRESULT CQXAttributeList::Item(LONG index, IQXAttribute** ppAttribute) {
    if (!ppAttribute)
        return E_POINTER;
    *ppAttribute = nullptr;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= m_entries.size())
        return E_INVALIDARG;
    return PutEntry(m_entries[static_cast<size_t>(index)], ppAttribute);
}

const QXAttributeEntry* CQXAttributeList::FindEntry(std::u16string_view name) const {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const QXAttributeEntry& e) { return EqualsNoCase(e.name, name); });
    return found == m_entries.end() ? nullptr : &*found;
}

// Editable counterpart of FindEntry. The iterator is invalid once m_entries grows or shrinks.
std::vector<QXAttributeEntry>::iterator CQXAttributeList::FindIterator(std::u16string_view name) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const QXAttributeEntry& e) { return EqualsNoCase(e.name, name); });
}

HRESULT CQXAttributeList::Find(BSTR name, IQXAttribute** ppAttribute) {
    if (!ppAttribute)
        return E_POINTER;
    *ppAttribute = nullptr;
    const QXAttributeEntry* entry = FindEntry(com::BstrView(name));
    if (!entry)
        return S_FALSE;
    return PutEntry(*entry, ppAttribute);
}

// Appends without looking for the name, so adding it twice leaves two entries, of which lookups
// see the first. A null value stores an attribute without a value.
HRESULT CQXAttributeList::Add(BSTR name, BSTR value) {
    if (m_readOnly)
        return E_ACCESSDENIED;
    if (com::BstrView(name).empty())
        return E_INVALIDARG;
    QXAttributeEntry entry;
    entry.name = std::u16string(com::BstrView(name));
    if (value)
        entry.value = std::u16string(com::BstrView(value));
    m_entries.push_back(std::move(entry));
    return S_OK;
}

HRESULT CQXAttributeList::SetValue(BSTR name, BSTR value) {
    if (m_readOnly)
        return E_ACCESSDENIED;
    auto found = FindIterator(com::BstrView(name));
    // Passing an unknown name on to Add also brings its refusal of an empty name.
    if (found == m_entries.end())
        return Add(name, value);
    // A null value keeps the attribute but clears its value; Remove is what takes the entry away.
    if (value)
        found->value = std::u16string(com::BstrView(value));
    else
        found->value.reset();
    return S_OK;
}

HRESULT CQXAttributeList::Remove(BSTR name) {
    if (m_readOnly)
        return E_ACCESSDENIED;
    auto found = FindIterator(com::BstrView(name));
    if (found == m_entries.end())
        return S_FALSE;
    // Keep the enumeration on the entry that followed the removed one.
    if (static_cast<size_t>(found - m_entries.begin()) < m_next)
        --m_next;
    // The cursor is adjusted before this line because erasing invalidates found. With the cursor
    // at 2, removing entry 0 moves it to 1, where the former entry 2 now sits.
    m_entries.erase(found);
    return S_OK;
}

HRESULT CQXAttributeList::get_Tag(IQXTag** ppTag) {
    if (!ppTag)
        return E_POINTER;
    m_tag.CopyTo(ppTag);
    return m_tag ? S_OK : S_FALSE;
}

// Not subject to the read-only flag, which guards only the entries. The list holds a counted
// reference to the tag.
HRESULT CQXAttributeList::putref_Tag(IQXTag* pTag) {
    m_tag = pTag;
    return S_OK;
}
