#pragma once

// A method of a component: its short name (unqualified), its parameter types
// and its return type, as the server names types.

#include "host/components/CKovrinObject.h"
#include "host/components/ComponentRepository.h"

class CKovrinMethod : public CKovrinObject {
public:
    explicit CKovrinMethod(tp::components::ComponentMethod method)
        : CKovrinObject(method.name), m_method(std::move(method)) {}

    int GetParamCount() const { return static_cast<int>(m_method.parameterTypes.size()); }
    // The name without qualification; the flags choose nothing for these servers.
    CString GetShortName(int flags) const { return m_method.name; }
    CString GetReturnType() const { return m_method.returnType; }
    // The type of the parameter at index; empty outside the parameters.
    CString GetParamType(int index) const {
        if (index < 0 || index >= GetParamCount())
            return CString();
        return m_method.parameterTypes[static_cast<std::size_t>(index)];
    }

private:
    tp::components::ComponentMethod m_method;
};
