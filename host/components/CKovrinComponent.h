#pragma once

// A component of a server: its full name (package, '/', name) is its name;
// it answers its interfaces and the properties the server reports for it.

#include "host/components/CKovrinObject.h"
#include "host/components/ComponentRepository.h"

class CKovrinComponent : public CKovrinObject {
public:
    explicit CKovrinComponent(tp::components::ComponentDescription description)
        : CKovrinObject(description.fullName), m_description(std::move(description)) {}

    CString GetFullName() const { return GetName(); }
    // The server's property of that name; FALSE when it reports none.
    BOOL GetProperty(const CString& name, CString& value) const {
        const auto found = m_description.properties.find(name.Str());
        if (found == m_description.properties.end())
            return FALSE;
        value = found->second;
        return TRUE;
    }
    const tp::components::ComponentDescription& Description() const { return m_description; }

private:
    tp::components::ComponentDescription m_description;
};
