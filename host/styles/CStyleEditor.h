#pragma once
// The host style editor component: runs its dialog on an element's inline style, writes the result to the
// element on OK, and tells its advised sinks as it goes.

#include "host/styles/IStyleEditor.h"
#include "platform/com/ConnectionPoints.h"

#include <string>

class CStyleEditor final : public com::ComObject<IStyleEditor, IOleObject, IConnectionPointContainer> {
public:
    CStyleEditor();

    HRESULT EditStyle(IHTMLElement* pElement, IUnknown* pReserved) override;
    HRESULT GetStyleText(BSTR* pText) override;

    HRESULT SetClientSite(IOleClientSite* pClientSite) override;
    HRESULT GetClientSite(IOleClientSite** ppClientSite) override;

    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;

private:
    CComPtr<IOleClientSite> m_site;
    CComPtr<com::PropertyNotifyConnection> m_connection;
    std::string m_text;
};
