/*
 * Wraps a handler's source text in an IDispatch object, so that a script reading the object's
 * default value gets the source as a string, while C++ code reads it through Source().
 */
#pragma once

#include "host/design/DesignObject.h"

#include <string>

// An event handler attribute as a script sees it: an object whose value is the handler's source.
class CEventHandler final : public tp::design::DesignObject<IDispatch> {
public:
    static CComPtr<CEventHandler> Create(std::string source) {
        return CComPtr<CEventHandler>(new CEventHandler(std::move(source)));
    }
    [[nodiscard]] const std::string& Source() const { return m_source; }

    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        // Only reading the default value is answered. The flag is tested as a bit, so a call that
        // combines method and property-get is accepted too.
        if (member != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (!result)
            return E_POINTER;
        VariantInit(result);
        result->vt = VT_BSTR;
        result->bstrVal = com::AllocBstr(m_source);
        return S_OK;
    }

private:
    explicit CEventHandler(std::string source) : m_source(std::move(source)) {}
    std::string m_source;
};
