#pragma once

// The attribute list and its entries: a list of names with optional values and
// the definition flags of each. The service and tag definitions hand out
// read-only lists built from the tag table; CLSID_QXAttributeList makes an
// empty editable one for a new tag.

#include "host/tags/IQXAttributeList.h"
#include "platform/com/Unknown.h"

#include <optional>
#include <string>
#include <vector>

namespace tp::tags {
struct AttributeDef;
}

struct QXAttributeEntry {
    std::u16string name;
    std::optional<std::u16string> value;
    bool required = false;
    bool url = false;
    bool escaped = false;
    std::u16string allowedValues;

    static QXAttributeEntry FromDefinition(const tp::tags::AttributeDef& def);
};

class CQXAttribute final : public com::ComObject<IQXAttribute> {
public:
    explicit CQXAttribute(QXAttributeEntry entry) : m_entry(std::move(entry)) {}

    HRESULT get_Name(BSTR* pName) override;
    HRESULT get_Value(BSTR* pValue) override;
    HRESULT get_Required(BOOL* pRequired) override;
    HRESULT get_IsURL(BOOL* pIsURL) override;
    HRESULT get_AllowedValues(BSTR* pValues) override;
    HRESULT get_StoredEscaped(BOOL* pEscaped) override;

private:
    QXAttributeEntry m_entry;
};

class CQXAttributeList final : public com::ComObject<IQXAttributeList> {
public:
    CQXAttributeList() = default; // empty and editable
    CQXAttributeList(std::vector<QXAttributeEntry> entries, bool readOnly, IQXTag* pTag = nullptr);

    HRESULT Reset() override;
    HRESULT Next(IQXAttribute** ppAttribute) override;
    HRESULT get_Count(LONG* pCount) override;
    HRESULT Item(LONG index, IQXAttribute** ppAttribute) override;
    HRESULT Find(BSTR name, IQXAttribute** ppAttribute) override;
    HRESULT Add(BSTR name, BSTR value) override;
    HRESULT SetValue(BSTR name, BSTR value) override;
    HRESULT Remove(BSTR name) override;
    HRESULT get_Tag(IQXTag** ppTag) override;
    HRESULT putref_Tag(IQXTag* pTag) override;

    // The entry of a name, ignoring ASCII case; null when absent.
    const QXAttributeEntry* FindEntry(std::u16string_view name) const;
    const std::vector<QXAttributeEntry>& Entries() const { return m_entries; }

private:
    std::vector<QXAttributeEntry>::iterator FindIterator(std::u16string_view name);

    std::vector<QXAttributeEntry> m_entries;
    size_t m_next = 0;
    bool m_readOnly = false;
    CComPtr<IQXTag> m_tag;
};
