/*
 * Answers questions about one named server by looking up its repository in the current scope and
 * wrapping the results in list objects. The name is resolved again on each call, so no repository
 * pointer is kept. Packages are listed by name alone, while components and methods need a
 * description from the repository. Each list is emptied before the lookup, so a failed lookup
 * leaves no objects of an earlier call.
 */
#include "host/components/CKovrinServer.h"

#include "host/components/ComponentServers.h"

using tp::components::ComponentServersScope;

CKovrinServer::CKovrinServer(const CString& name, int, const CString& userId, const CString& password, int,
                             void*)
    : m_strName(name), m_strUserId(userId), m_strPassword(password) {}

// Null without a current scope; callers test the result before use. The caller does not own the
// pointer.
tp::components::IComponentRepository* CKovrinServer::Repository() const {
    const auto* servers = ComponentServersScope::Current();
    return servers == nullptr ? nullptr : servers->Find(m_strName.Str());
}

CString CKovrinServer::GetLoginName() const {
    const auto* servers = ComponentServersScope::Current();
    return servers == nullptr ? CString() : CString(servers->LoginName(m_strName.Str()));
}

int CKovrinServer::GetPackageList(CKovrinObjectList& packages) const {
    packages.RemoveAll();
    if (auto* repository = Repository())
        for (const auto& name : repository->Packages())
            packages.Add(std::make_unique<CKovrinObject>(name));
    return packages.GetCount();
}

int CKovrinServer::GetComponentList(const CKovrinObject& package, CKovrinObjectList& components) const {
    components.RemoveAll();
    auto* repository = Repository();
    if (repository == nullptr)
        return 0;
    // A name the repository cannot describe is left out, so the count can be lower than the number
    // of names.
    for (const auto& name : repository->Components(package.GetName().Str()))
        if (auto description = repository->Describe(name))
            components.Add(std::make_unique<CKovrinComponent>(std::move(*description)));
    return components.GetCount();
}

int CKovrinServer::GetMethodList(const CKovrinObject& component, CKovrinObjectList& methods) const {
    methods.RemoveAll();
    auto* repository = Repository();
    // The object's name must be the full name with its package, since Describe is asked for
    // exactly that text.
    const auto description =
        repository == nullptr ? std::nullopt : repository->Describe(component.GetName().Str());
    if (!description)
        return 0;
    for (const auto& method : description->methods)
        methods.Add(std::make_unique<CKovrinMethod>(method));
    return methods.GetCount();
}

std::unique_ptr<CKovrinComponent> CKovrinServer::GetComponent(const CString& fullName) const {
    auto* repository = Repository();
    auto description = repository == nullptr ? std::nullopt : repository->Describe(fullName.Str());
    if (!description)
        return nullptr;
    return std::make_unique<CKovrinComponent>(std::move(*description));
}
