#pragma once
// com::ComObject, the base for implementing interfaces, and MakeComObject.

#include "platform/com/CComPtr.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

namespace com {

// Base of an object implementing one or more interfaces. It answers QueryInterface
// for IUnknown, for each listed interface, for IDispatch when a listed interface
// derives from it, and for whatever QueryExtraInterface returns (override it for
// base interfaces of a listed interface). The count starts at 0: the first CComPtr
// (see MakeComObject) takes the first reference, and the last Release deletes.
template <class... Interfaces> class ComObject : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "a COM object implements at least one interface");

public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv)
            return E_POINTER;
        *ppv = FindInterface(riid);
        if (!*ppv)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    template <class Q> HRESULT QueryInterface(Q** pp) {
        return QueryInterface(Q::iid, reinterpret_cast<void**>(pp));
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    // The current count, for tests.
    ULONG RefCount() const { return m_refs.load(); }

protected:
    ComObject() = default;
    ~ComObject() override = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    // For interfaces beyond the listed ones; return the interface pointer without AddRef.
    virtual void* QueryExtraInterface(REFIID) { return nullptr; }

    IUnknown* GetUnknown() { return static_cast<First*>(this); }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    void* FindInterface(REFIID riid) {
        if (riid == IUnknown::iid)
            return GetUnknown();
        void* found = nullptr;
        ((found = found ? found : (riid == Interfaces::iid ? static_cast<Interfaces*>(this) : nullptr)), ...);
        if (found)
            return found;
        found = FindBase(riid);
        return found ? found : QueryExtraInterface(riid);
    }
    void* FindBase(REFIID riid);
    template <class I> void* AsDispatch() {
        if constexpr (std::is_base_of_v<IDispatch, I>)
            return static_cast<IDispatch*>(static_cast<I*>(this));
        else
            return nullptr;
    }

    std::atomic<ULONG> m_refs{0};
};

// Creates an object and hands out its first reference. Prefer this to `new`:
// the object can then never be left without an owner.
template <class T, class... Args> CComPtr<T> MakeComObject(Args&&... args) {
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

template <class... Interfaces> void* ComObject<Interfaces...>::FindBase(REFIID riid) {
    if (riid != IDispatch::iid)
        return nullptr;
    void* found = nullptr;
    ((found = found ? found : AsDispatch<Interfaces>()), ...);
    return found;
}

} // namespace com
