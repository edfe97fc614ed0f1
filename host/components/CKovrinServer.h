#pragma once

// A connection to one component server of the sheet's servers
// (ComponentServersScope), by name. A server the sheet does not know, or one
// that cannot be read, answers an empty package list: that is how a caller
// learns the server is not there. Lists are filled anew on each call; the
// server itself reads its class path once per sheet.

#include "host/components/CKovrinComponent.h"
#include "host/components/CKovrinMethod.h"
#include "host/components/CKovrinObject.h"

namespace tp::components {
class IComponentRepository;
}

class CKovrinServer {
public:
    // name, port, user ID, password, options and owner window. The port and
    // options select nothing for class-path servers, which need no login; the
    // user ID and password are kept for servers that do.
    CKovrinServer(const CString& name, int port, const CString& userId, const CString& password, int options,
                  void* owner);

    CString GetName() const { return m_strName; }
    // The login name the server reports for its user (empty when it has none).
    CString GetLoginName() const;
    // Each answers the number of objects put in the list.
    int GetPackageList(CKovrinObjectList& packages) const;
    int GetComponentList(const CKovrinObject& package, CKovrinObjectList& components) const;
    int GetMethodList(const CKovrinObject& component, CKovrinObjectList& methods) const;
    // The component of that full name with its description, or null.
    std::unique_ptr<CKovrinComponent> GetComponent(const CString& fullName) const;

private:
    tp::components::IComponentRepository* Repository() const;

    CString m_strName;
    CString m_strUserId;
    CString m_strPassword;
};
