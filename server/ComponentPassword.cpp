#include "server/ComponentPassword.h"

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

PagePassword PasswordForPage(const CQXKovrinComponentData& record, const CredentialStore& store) {
    if (!HoldsClearPassword(record))
        return {record.m_strPasswordValue, {}};
    auto stored = store.Store(record.m_strPasswordValue.Str());
    if (!stored.Ok())
        return {record.m_strPasswordValue, stored.reason};
    return {CString(stored.reference), {}};
}

} // namespace tp::server
