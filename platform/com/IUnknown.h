#pragma once
// The root interfaces: IUnknown (reference counting and QueryInterface by interface
// id), IDispatch (as far as automation is used) and IRunnableObject.
//
// An interface is a struct of pure virtual functions deriving from IUnknown (or
// another interface) with its identifier as a static member:
//     struct IFoo : IUnknown {
//         static constexpr IID iid = com::GuidLiteral("{...}");
//         virtual HRESULT DoIt() = 0;
//     };

#include "platform/com/Guid.h"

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
} // namespace com
