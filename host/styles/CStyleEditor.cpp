/*
 * Runs a modal dialog on an element's inline style and writes the result back after OK. EditStyle
 * reads the style, gives the dialog a callback that fires kStyleChanged, and keeps the resulting
 * text in m_text for GetStyleText. The notices go through the one connection object made in the
 * constructor, which FindConnectionPoint also hands out, so a sink has to be advised before
 * EditStyle to hear them.
 */
#include "host/styles/CStyleEditor.h"

#include "host/design/CssText.h"
#include "host/styles/CStyleEditorDialog.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLStyle.h"

CStyleEditor::CStyleEditor() : m_connection(com::MakeComObject<com::PropertyNotifyConnection>()) {}

HRESULT CStyleEditor::EditStyle(IHTMLElement* pElement, IUnknown*) {
    if (!pElement)
        return E_POINTER;
    CComPtr<IHTMLStyle> style;
    if (FAILED(pElement->get_style(&style)) || !style)
        return E_FAIL;
    CComBSTR cssText;
    if (FAILED(style->get_cssText(&cssText)))
        return E_FAIL;
    // The STYLE attribute as written, when the element gives it as text, so that the declarations the user
    // leaves alone keep their bytes; else the style as the browser writes it.
    std::string start = cssText.ToUtf8();
    VARIANT written;
    VariantInit(&written);
    if (SUCCEEDED(pElement->getAttribute(CComBSTR("style"), 0, &written)) && written.vt == VT_BSTR &&
        tp::design::NormaliseCssText(com::BstrToUtf8(written.bstrVal)) == start)
        start = com::BstrToUtf8(written.bstrVal);
    // Frees the attribute's string; start already holds its own copy.
    VariantClear(&written);
    CStyleEditorDialog dialog(start, [this] { m_connection->Fire(kStyleChanged); });
    INT_PTR result = dialog.DoModal();
    // Stays S_FALSE unless the dialog ends with OK; after a failed write it carries the error of
    // put_cssText and kStyleApplied is not fired.
    HRESULT hr = S_FALSE;
    if (result == IDOK) {
        m_text = dialog.CssText();
        hr = style->put_cssText(CComBSTR(m_text.c_str()));
        if (SUCCEEDED(hr)) {
            m_connection->Fire(kStyleApplied);
            hr = S_OK;
        }
    }
    m_connection->Fire(kEditorClosed);
    return hr;
}

HRESULT CStyleEditor::GetStyleText(BSTR* pText) {
    if (!pText)
        return E_POINTER;
    *pText = CComBSTR(m_text.c_str()).Detach();
    return S_OK;
}

HRESULT CStyleEditor::SetClientSite(IOleClientSite* pClientSite) {
    m_site = pClientSite;
    return S_OK;
}

// Detach passes the copy's reference to the caller, who has to release it.
HRESULT CStyleEditor::GetClientSite(IOleClientSite** ppClientSite) {
    if (!ppClientSite)
        return E_POINTER;
    *ppClientSite = CComPtr<IOleClientSite>(m_site).Detach();
    return S_OK;
}

HRESULT CStyleEditor::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (riid != IPropertyNotifySink::iid)
        return CONNECT_E_NOCONNECTION;
    *ppCP = CComPtr<IConnectionPoint>(m_connection.Get()).Detach();
    return S_OK;
}

namespace tp::styles {

void RegisterStyleEditorClass() {
    // The initialiser of a local static runs once, even when first calls overlap, so the factory
    // is registered a single time.
    static const bool registered = [] {
        com::RegisterClassFactory(CLSID_StyleEditor, com::FactoryOf<CStyleEditor>(), CLSCTX_ALL);
        return true;
    }();
    (void)registered;
}

} // namespace tp::styles
