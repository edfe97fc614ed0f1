#pragma once
// The property bag of a control running in the design view: its properties
// are the PARAM elements of its OBJECT (NAME and VALUE). Reading looks for the
// PARAM by name (ignoring case); writing sets that PARAM's VALUE or adds a
// PARAM at the end of the OBJECT, so what the control keeps lands in the page.

#include "platform/com/ComObject.h"
#include "platform/mfc/OleControls.h"
#include "platform/mshtml/IHTMLElement.h"

namespace tp::design {

class CParamPropertyBag final : public com::ComObject<IPropertyBag> {
public:
    explicit CParamPropertyBag(IHTMLElement* object) : m_object(object) {}

    HRESULT Read(LPCOLESTR pszPropName, tagVARIANT* pVar, IUnknown* pErrorLog) override;
    HRESULT Write(LPCOLESTR pszPropName, tagVARIANT* pVar) override;

private:
    // The PARAM child named name; null when there is none.
    CComPtr<IHTMLElement> FindParam(const std::string& name);

    CComPtr<IHTMLElement> m_object;
};

// The live control of an OBJECT whose CLASSID ("clsid:...") names a class that
// runs in process, loaded from its PARAMs; null when there is none.
CComPtr<IDispatch> CreateLiveControl(IHTMLElement* object, const std::string& classId);

} // namespace tp::design
