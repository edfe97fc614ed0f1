/*
 * Answers kind queries by walking the chain of base records or by running a record's dynamic_cast
 * test on an object.
 */
#include "platform/mfc/Object.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr, &mfc::detail::IsInstance<CObject>, nullptr};

// A class counts as derived from itself; a null base gives false.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base)
            return true;
    }
    return false;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const {
    if (!m_pfnCreateObject)
        return nullptr;
    return m_pfnCreateObject();
}

bool CObject::IsKindOf(const CRuntimeClass* rtc) const {
    return rtc && rtc->m_pfnIsInstance(this);
}
