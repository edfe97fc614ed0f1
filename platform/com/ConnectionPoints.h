#pragma once
// Outgoing notifications: the property-change sink, the connection point a sink advises, and the container
// that finds a connection point by the sink's interface id; plus the client site an embedded object is given.
// Only the members the component calls are declared.

#include "platform/com/CComPtr.h"
#include "platform/com/ComObject.h"

#include <utility>
#include <vector>

inline constexpr DISPID DISPID_READYSTATE = -525;
inline constexpr DISPID DISPID_AMBIENT_DLCONTROL = -5512;

struct IPropertyNotifySink : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{9BFBBC02-EFF1-101A-84ED-00AA00341D07}");
    virtual HRESULT OnChanged(DISPID dispID) = 0;
    virtual HRESULT OnRequestEdit(DISPID dispID) = 0;
};

struct IConnectionPoint : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{B196B286-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) = 0;
    virtual HRESULT Unadvise(DWORD dwCookie) = 0;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{B196B284-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) = 0;
};

struct IOleClientSite : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{00000118-0000-0000-C000-000000000046}");
    virtual HRESULT SaveObject() = 0;
    virtual HRESULT GetContainer(IUnknown** ppContainer) = 0;
    virtual HRESULT ShowObject() = 0;
    virtual HRESULT OnShowWindow(BOOL fShow) = 0;
    virtual HRESULT RequestNewObjectLayout() = 0;
};

struct IOleObject : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{00000112-0000-0000-C000-000000000046}");
    virtual HRESULT SetClientSite(IOleClientSite* pClientSite) = 0;
    virtual HRESULT GetClientSite(IOleClientSite** ppClientSite) = 0;
};

struct IOleControl : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{B196B288-BAB4-101A-B69C-00AA00341D07}");
    // The container tells the object that an ambient property changed; the object asks its client site.
    virtual HRESULT OnAmbientPropertyChange(DISPID dispID) = 0;
};

struct IStream;
struct IPersistStreamInit : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{7FD52380-4E07-101B-AE2D-08002B2EC713}");
    virtual HRESULT Load(IStream* pStm) = 0;
    virtual HRESULT InitNew() = 0;
};

namespace com {

// The property-change connection point of an object: sinks advise and unadvise by cookie, the object fires.
class PropertyNotifyConnection final : public ComObject<IConnectionPoint> {
public:
    HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override {
        if (!pUnkSink || !pdwCookie)
            return E_POINTER;
        CComPtr<IPropertyNotifySink> sink;
        if (FAILED(pUnkSink->QueryInterface(IPropertyNotifySink::iid, reinterpret_cast<void**>(&sink))) ||
            !sink)
            return E_NOINTERFACE;
        *pdwCookie = ++m_lastCookie;
        m_sinks.emplace_back(*pdwCookie, sink);
        return S_OK;
    }
    HRESULT Unadvise(DWORD dwCookie) override {
        for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it) {
            if (it->first == dwCookie) {
                m_sinks.erase(it);
                return S_OK;
            }
        }
        return E_INVALIDARG;
    }
    // Tells every advised sink; a sink that unadvises while told is still told this once.
    void Fire(DISPID dispID) {
        std::vector<std::pair<DWORD, CComPtr<IPropertyNotifySink>>> sinks = m_sinks;
        for (auto& [cookie, sink] : sinks)
            sink->OnChanged(dispID);
    }

private:
    std::vector<std::pair<DWORD, CComPtr<IPropertyNotifySink>>> m_sinks;
    DWORD m_lastCookie = 0;
};

} // namespace com

inline constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200);
