#pragma once

// The records of the server page model and the lists that hand them out: a
// store of field texts shared by an object and its lists, the record objects
// (snapshots of one record's fields) and one list class over a store.

#include "host/server/IQXServerPage.h"
#include "host/server/ServerObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tp::server {

using RecordFields = std::vector<std::u16string>;

// The records of one object, by list, and a stored text it could not read: that
// text is kept until a list is changed, so an unreadable text is never dropped
// unless the user replaces the records.
struct RecordStore {
    explicit RecordStore(std::size_t listCount) : lists(listCount) {}

    std::vector<std::vector<RecordFields>> lists;
    std::optional<std::u16string> keptText;

    void Add(std::size_t list, RecordFields fields) {
        keptText.reset();
        lists[list].push_back(std::move(fields));
    }
    void Clear(std::size_t list) {
        keptText.reset();
        lists[list].clear();
    }
};

// One record; the getters give its fields in the order of the record.
template <class I> class CQXRecord : public ServerObject<I> {
public:
    explicit CQXRecord(RecordFields fields) : m_fields(std::move(fields)) {}

protected:
    HRESULT Field(std::size_t index, BSTR* out) const {
        static const std::u16string kEmpty;
        return PutText(out, index < m_fields.size() ? m_fields[index] : kEmpty);
    }

private:
    RecordFields m_fields;
};

class CQXParameter final : public CQXRecord<IQXParameter> {
public:
    using CQXRecord::CQXRecord;
    HRESULT get_Name(BSTR* p) override { return Field(0, p); }
    HRESULT get_DefaultValue(BSTR* p) override { return Field(1, p); }
};

class CQXVariable final : public CQXRecord<IQXVariable> {
public:
    using CQXRecord::CQXRecord;
    HRESULT get_Name(BSTR* p) override { return Field(0, p); }
    HRESULT get_InitialValue(BSTR* p) override { return Field(1, p); }
    HRESULT get_LifeTime(BSTR* p) override { return Field(2, p); }
    HRESULT get_SessionName(BSTR* p) override { return Field(3, p); }
    HRESULT get_ClientAccess(BSTR* p) override { return Field(4, p); }
    HRESULT get_DataType(BSTR* p) override { return Field(5, p); }
};

class CQXComponent final : public CQXRecord<IQXComponent> {
public:
    using CQXRecord::CQXRecord;
    HRESULT get_Name(BSTR* p) override { return Field(0, p); }
    HRESULT get_Component(BSTR* p) override { return Field(1, p); }
    HRESULT get_Server(BSTR* p) override { return Field(2, p); }
    HRESULT get_Interface(BSTR* p) override { return Field(3, p); }
    HRESULT get_LifeTime(BSTR* p) override { return Field(4, p); }
    HRESULT get_SessionName(BSTR* p) override { return Field(5, p); }
    HRESULT get_UserIDBindType(BSTR* p) override { return Field(6, p); }
    HRESULT get_UserIDValue(BSTR* p) override { return Field(7, p); }
    HRESULT get_PasswordBindType(BSTR* p) override { return Field(8, p); }
    HRESULT get_PasswordValue(BSTR* p) override { return Field(9, p); }
};

class CQXLinkArg final : public CQXRecord<IQXLinkArg> {
public:
    using CQXRecord::CQXRecord;
    HRESULT get_Name(BSTR* p) override { return Field(0, p); }
    HRESULT get_BindType(BSTR* p) override { return Field(1, p); }
    HRESULT get_BindValue(BSTR* p) override { return Field(2, p); }
};

// Count, Clear and Item over one list of a store; Item makes a new record
// object of the fields at that index.
template <class ListInterface, class Record> class CQXRecordList final : public ServerObject<ListInterface> {
public:
    CQXRecordList(std::shared_ptr<RecordStore> store, std::size_t list)
        : m_store(std::move(store)), m_list(list) {}

    HRESULT get_Count(LONG* pCount) override {
        if (!pCount)
            return E_POINTER;
        *pCount = static_cast<LONG>(Records().size());
        return S_OK;
    }
    HRESULT Clear() override {
        m_store->Clear(m_list);
        return S_OK;
    }
    HRESULT Item(VARIANT index, IDispatch** ppItem) override {
        if (!ppItem)
            return E_POINTER;
        *ppItem = nullptr;
        std::optional<LONG> i = IndexOf(index);
        if (!i || *i < 0 || static_cast<std::size_t>(*i) >= Records().size())
            return E_INVALIDARG;
        CComPtr<Record> record = com::MakeComObject<Record>(Records()[*i]);
        return record->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(ppItem));
    }

private:
    const std::vector<RecordFields>& Records() const { return m_store->lists[m_list]; }

    std::shared_ptr<RecordStore> m_store;
    std::size_t m_list;
};

using CQXParameterList = CQXRecordList<IQXParameterList, CQXParameter>;
using CQXVariableList = CQXRecordList<IQXVariableList, CQXVariable>;
using CQXComponentList = CQXRecordList<IQXComponentList, CQXComponent>;

} // namespace tp::server
