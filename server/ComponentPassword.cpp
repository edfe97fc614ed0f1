/*
 * Decides whether a component variable's password is used as written or looked up in the
 * credential store, and swaps a constant password for a store reference before the page is
 * written. Two tests steer it: whether the bind type is constant and whether the value is a
 * reference. When both hold, the secret is looked up; a non-empty constant that is no reference is
 * a clear password; other values pass through unchanged.
 */
#include "server/ComponentPassword.h"

#include "host/server/IQXServerPage.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace tp::server {

using tp::components::CredentialStore;

namespace {

bool IsConstant(const CQXKovrinComponentData& record) {
    return record.m_strPasswordBindType == kConstantBindType;
}

} // namespace

CString ConnectionPassword(const CQXKovrinComponentData& record, const CredentialStore& store) {
    const std::string& value = record.m_strPasswordValue.Str();
    if (!IsConstant(record) || !CredentialStore::IsReference(value))
        return record.m_strPasswordValue;
    return CString(store.Lookup(value).value_or(std::string()));
}

bool HoldsClearPassword(const CQXKovrinComponentData& record) {
    return IsConstant(record) && !record.m_strPasswordValue.IsEmpty() &&
           !CredentialStore::IsReference(record.m_strPasswordValue.Str());
}

std::vector<CString> ComponentsWithClearPasswords(IDispatch* model) {
    std::vector<CString> names;
    CComQIPtr<IQXServerPage> page(model);
    CComPtr<IDispatch> listObject;
    if (!page || FAILED(page->GetComponents(&listObject)))
        return names;
    CComQIPtr<IQXComponentList> list(listObject.Get());
    LONG count = 0;
    if (!list || FAILED(list->get_Count(&count)))
        return names;
    // An item that cannot be fetched is skipped and the search goes on, whereas a missing page,
    // list or count gives no names.
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IDispatch> item;
        if (FAILED(list->Item(CComVariant(i), &item)))
            continue;
        const CQXKovrinComponentData record(item);
        if (HoldsClearPassword(record))
            names.push_back(record.GetName());
    }
    return names;
}

PagePassword PasswordForPage(const CQXKovrinComponentData& record, const CredentialStore& store) {
    if (!HoldsClearPassword(record))
        return {record.m_strPasswordValue, {}};
    // Only a clear constant gets this far, so an existing reference is not stored a second time.
    auto stored = store.Store(record.m_strPasswordValue.Str());
    if (!stored.Ok())
        return {CString(), stored.reason};
    return {CString(stored.reference), {}};
}

} // namespace tp::server
