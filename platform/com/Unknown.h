#pragma once
// Reference-counted interfaces: IUnknown, the base for implementing them
// (com::ComObject), and the smart pointers CComPtr and CComQIPtr.
//
// An interface is a struct of pure virtual functions deriving from IUnknown (or
// another interface) with its identifier as a static member:
//     struct IFoo : IUnknown {
//         static constexpr IID iid = com::GuidLiteral("{...}");
//         virtual HRESULT DoIt() = 0;
//     };
// Ownership rules: a raw interface pointer never owns by itself. CComPtr holds
// exactly one reference; constructing or assigning it from a raw pointer adds a
// reference (sharing, like any copy), and only Attach adopts an existing one.

#include "platform/com/Guid.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

#define STDMETHODCALLTYPE
#define STDMETHOD(method) virtual HRESULT method
#define STDMETHOD_(type, method) virtual type method
#define STDMETHODIMP HRESULT
#define STDMETHODIMP_(type) type
#define PURE = 0

struct IUnknown {
    static constexpr IID iid = com::GuidLiteral("{00000000-0000-0000-C000-000000000046}");

    // Stores an AddRef'd pointer in *ppv, or nullptr and E_NOINTERFACE.
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    template <class Q> HRESULT QueryInterface(Q** pp) {
        return QueryInterface(Q::iid, reinterpret_cast<void**>(pp));
    }

protected:
    // Objects go away through Release, never through delete on an interface.
    virtual ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

inline constexpr IID IID_IUnknown = IUnknown::iid;

// Offered by objects that must be started before use (see OleRun).
struct IRunnableObject : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{00000126-0000-0000-C000-000000000046}");
    virtual HRESULT Run() = 0;
    virtual BOOL IsRunning() = 0;
};
inline constexpr IID IID_IRunnableObject = IRunnableObject::iid;

// Automation, as far as it is used here: the design view hands out script
// objects (event handlers) as IDispatch, whose default member (DISPID_VALUE)
// gives their text. VARIANT, DISPPARAMS and EXCEPINFO are in Variant.h.
struct tagVARIANT;
struct DISPPARAMS;
struct EXCEPINFO;
using DISPID = LONG;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

struct IDispatch : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{00020400-0000-0000-C000-000000000046}");
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                           tagVARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) = 0;
};
using LPDISPATCH = IDispatch*;
inline constexpr IID IID_IDispatch = IDispatch::iid;

// Creates an object of a registered class (ClassRegistry.h); context is a CLSCTX mask.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv);

namespace com {

template <class T> constexpr const IID& IidOf() {
    return T::iid;
}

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
        *ppv = Find(riid);
        if (!*ppv)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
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

    void* Find(REFIID riid) {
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

} // namespace com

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

namespace com {

// Creates an object and hands out its first reference. Prefer this to `new`:
// the object can then never be left without an owner.
template <class T, class... Args> CComPtr<T> MakeComObject(Args&&... args) {
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace com

template <class... Interfaces> void* com::ComObject<Interfaces...>::FindBase(REFIID riid) {
    if (riid != IDispatch::iid)
        return nullptr;
    void* found = nullptr;
    ((found = found ? found : AsDispatch<Interfaces>()), ...);
    return found;
}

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
