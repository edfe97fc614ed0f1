#pragma once
// Classes by CLSID: hosts register a factory for each class they provide, and
// CoCreateInstance creates objects from them. Registration is process-wide.

#include "platform/com/Unknown.h"

#include <functional>

enum CLSCTX : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
    CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
    CLSCTX_ALL = CLSCTX_INPROC | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};

// Creates the object of CoCreateInstance(clsid, outer, context, riid, ppv) when the
// class is registered in a context the caller asked for. Failures: E_POINTER for a
// null ppv, REGDB_E_CLASSNOTREG for an unknown class or a context that does not
// match, CLASS_E_NOAGGREGATION when outer is given and the factory refuses it, or
// what the factory returns. *ppv is null on every failure.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv);

// Starts an object: calls IRunnableObject::Run when the object has it, else succeeds.
// E_INVALIDARG for null.
HRESULT OleRun(IUnknown* object);

namespace com {

// Makes an object of the class and stores the interface riid of it in *ppv.
// `outer` is the controlling unknown of an aggregate (usually null).
using ClassFactory = std::function<HRESULT(IUnknown* outer, REFIID riid, void** ppv)>;

// Registers (or replaces) the factory of a class for the given contexts.
void RegisterClassFactory(REFCLSID clsid, ClassFactory factory, DWORD contexts = CLSCTX_INPROC_SERVER);
// False when the class was not registered.
bool UnregisterClassFactory(REFCLSID clsid);
bool IsClassRegistered(REFCLSID clsid);

// The factory of an implementation T (a ComObject) built with its default constructor;
// it refuses aggregation.
template <class T> ClassFactory FactoryOf() {
    return [](IUnknown* outer, REFIID riid, void** ppv) -> HRESULT {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        CComPtr<T> object = MakeComObject<T>();
        return object->QueryInterface(riid, ppv);
    };
}

// Registers a class for its lifetime and restores the previous registration
// (or none) afterwards; for tests and for hosts with a bounded lifetime.
class ClassRegistration {
public:
    ClassRegistration(REFCLSID clsid, ClassFactory factory, DWORD contexts = CLSCTX_INPROC_SERVER);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CLSID m_clsid;
    ClassFactory m_previous;
    DWORD m_previousContexts = 0;
};

} // namespace com
