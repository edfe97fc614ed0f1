/*
 * Keeps a process-wide table from class identifiers to factories and creates objects through it.
 * Each access to the table takes its mutex, but a factory runs only after the mutex is released.
 * ClassRegistration lays a temporary entry over the table and puts back what it displaced, so
 * overlapping ones for the same class must end in reverse order of creation.
 */
#include "platform/com/ClassRegistry.h"

#include <map>
#include <mutex>

namespace {

struct Registration {
    com::ClassFactory factory;
    DWORD contexts = 0;
};

struct Registry {
    std::mutex mutex;
    std::map<CLSID, Registration> classes;
};

Registry& TheRegistry() {
    // Built on first use, so that registrations made by static initializers in other sources find
    // a constructed table.
    static Registry registry;
    return registry;
}

} // namespace

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // A copy of its own keeps the factory usable if another thread unregisters the class once the
    // lock is gone.
    com::ClassFactory factory;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.classes.find(clsid);
        // One shared bit is enough: a class registered for 1 matches a request for 7, but a
        // request for 4 gives 1 & 4 = 0 and fails like an unknown class.
        if (it == registry.classes.end() || (it->second.contexts & context) == 0)
            return REGDB_E_CLASSNOTREG;
        // Called outside the lock: a factory may create further objects.
        factory = it->second.factory;
    }
    const HRESULT hr = factory(outer, riid, ppv);
    if (FAILED(hr) && *ppv) {
        // A factory that fails must not hand out an object; drop it rather than leak it.
        static_cast<IUnknown*>(*ppv)->Release();
        *ppv = nullptr;
    }
    return hr;
}

HRESULT OleRun(IUnknown* object) {
    if (!object)
        return E_INVALIDARG;
    CComPtr<IRunnableObject> runnable;
    // An object without the interface needs no starting, so a failed query counts as success; a
    // failure of Run itself does reach the caller.
    if (FAILED(object->QueryInterface(&runnable)) || !runnable)
        return S_OK;
    return runnable->Run();
}

namespace com {

void RegisterClassFactory(REFCLSID clsid, ClassFactory factory, DWORD contexts) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.classes[clsid] = Registration{std::move(factory), contexts};
}

bool UnregisterClassFactory(REFCLSID clsid) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.classes.erase(clsid) > 0;
}

bool IsClassRegistered(REFCLSID clsid) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.classes.count(clsid) > 0;
}

ClassRegistration::ClassRegistration(REFCLSID clsid, ClassFactory factory, DWORD contexts) : m_clsid(clsid) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Saving the old entry and replacing it under one lock keeps another thread from changing it
    // in between.
    auto it = registry.classes.find(clsid);
    if (it != registry.classes.end()) {
        m_previous = it->second.factory;
        m_previousContexts = it->second.contexts;
    }
    registry.classes[clsid] = Registration{std::move(factory), contexts};
}

ClassRegistration::~ClassRegistration() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (m_previous)
        registry.classes[m_clsid] = Registration{std::move(m_previous), m_previousContexts};
    else
        registry.classes.erase(m_clsid);
}

} // namespace com
