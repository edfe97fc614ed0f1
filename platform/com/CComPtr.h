#pragma once
// The smart interface pointers CComPtr and CComQIPtr.
// Ownership rules: a raw interface pointer never owns by itself. CComPtr holds
// exactly one reference; constructing or assigning it from a raw pointer adds a
// reference (sharing, like any copy), and only Attach adopts an existing one.

#include "platform/com/IUnknown.h"

#include <type_traits>
#include <utility>

// A smart interface pointer holding one reference.
template <class T> class CComPtr {
public:
    CComPtr() = default;
    CComPtr(std::nullptr_t) {}
    // Shares: adds a reference; the caller keeps its own.
    CComPtr(T* p) : m_p(p) {
        if (m_p)
            m_p->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.m_p) {}
    CComPtr(CComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> CComPtr(const CComPtr<U>& other)
        : CComPtr(static_cast<T*>(other.Get())) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> CComPtr(CComPtr<U>&& other)
    noexcept : m_p(other.Detach()) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(T* p) {
        CComPtr(p).Swap(*this);
        return *this;
    }
    CComPtr& operator=(std::nullptr_t) {
        Release();
        return *this;
    }
    // Copy and swap: assigning a pointer to itself keeps its reference.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    CComPtr& operator=(const CComPtr& other) {
        CComPtr(other).Swap(*this);
        return *this;
    }
    CComPtr& operator=(CComPtr&& other) noexcept {
        CComPtr(std::move(other)).Swap(*this);
        return *this;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> CComPtr& operator=(const CComPtr<U>& other) {
        CComPtr(other).Swap(*this);
        return *this;
    }

    T* Get() const { return m_p; }
    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    bool operator!() const { return m_p == nullptr; }

    // For out parameters: drops the current reference first, so that the callee
    // writing a new one cannot leak it.
    T** operator&() {
        Release();
        return &m_p;
    }

    // Drops the reference and becomes empty (this is not IUnknown::Release).
    void Release() {
        if (T* p = std::exchange(m_p, nullptr))
            p->Release();
    }
    // Adopts a reference the caller owned (no AddRef); drops the current one.
    void Attach(T* p) {
        T* old = std::exchange(m_p, p);
        if (old)
            old->Release();
    }
    // Gives the reference to the caller, who must release it.
    [[nodiscard]] T* Detach() { return std::exchange(m_p, nullptr); }
    // Stores an AddRef'd copy in *pp (which must not hold a reference).
    HRESULT CopyTo(T** pp) const {
        if (!pp)
            return E_POINTER;
        *pp = m_p;
        if (m_p)
            m_p->AddRef();
        return S_OK;
    }
    void Swap(CComPtr& other) noexcept { std::swap(m_p, other.m_p); }

    template <class Q> HRESULT QueryInterface(Q** pp) const {
        if (!pp)
            return E_POINTER;
        *pp = nullptr;
        if (!m_p)
            return E_POINTER;
        return m_p->QueryInterface(Q::iid, reinterpret_cast<void**>(pp));
    }
    // Empty when the object lacks the interface.
    template <class Q> CComPtr<Q> As() const {
        CComPtr<Q> q;
        QueryInterface(&q);
        return q;
    }
    HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = 7);

    bool IsEqualObject(IUnknown* other) const;

    friend bool operator==(const CComPtr& a, const CComPtr& b) { return a.m_p == b.m_p; }
    friend bool operator==(const CComPtr& a, const T* b) { return a.m_p == b; }
    friend bool operator==(const CComPtr& a, std::nullptr_t) { return a.m_p == nullptr; }

private:
    T* m_p = nullptr;
};

// A CComPtr that, built from any interface, holds the result of querying it for T.
template <class T> class CComQIPtr : public CComPtr<T> {
public:
    CComQIPtr() = default;
    CComQIPtr(std::nullptr_t) {}
    CComQIPtr(T* p) : CComPtr<T>(p) {}
    CComQIPtr(IUnknown* p) requires(!std::is_same_v<T, IUnknown>) {
        if (p)
            p->QueryInterface(T::iid, reinterpret_cast<void**>(&static_cast<CComPtr<T>&>(*this)));
    }
    template <class U>
    requires(!std::is_same_v<T, U>) CComQIPtr(const CComPtr<U>& p)
        : CComQIPtr(static_cast<IUnknown*>(p.Get())) {}
    CComQIPtr(const CComQIPtr&) = default;
    CComQIPtr(CComQIPtr&&) noexcept = default;
    CComQIPtr& operator=(const CComQIPtr&) = default;
    CComQIPtr& operator=(CComQIPtr&&) noexcept = default;
    CComQIPtr& operator=(IUnknown* p) {
        CComQIPtr(p).Swap(*this);
        return *this;
    }
};

template <class T> HRESULT CComPtr<T>::CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context) {
    return ::CoCreateInstance(clsid, outer, context, T::iid, reinterpret_cast<void**>(&*this));
}

template <class T> bool CComPtr<T>::IsEqualObject(IUnknown* other) const {
    if (!m_p || !other)
        return static_cast<void*>(m_p) == static_cast<void*>(other);
    CComPtr<IUnknown> mine = As<IUnknown>();
    CComPtr<IUnknown> theirs;
    other->QueryInterface(&theirs);
    return mine.Get() == theirs.Get();
}
