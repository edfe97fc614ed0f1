/*
 * Lets a COM control load and save its properties through the PARAM children of an element on the
 * page. Read and Write both look a property up by name with FindParam; Write changes the PARAM it
 * finds or appends a new one. CreateLiveControl makes a control from a class id and, when the
 * control supports it, loads it through such a bag.
 */
#include "host/design/ParamPropertyBag.h"

#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Guid.h"
#include "platform/com/Utf.h"
#include "platform/com/Variant.h"

#include <algorithm>
#include <cctype>

namespace tp::design {

namespace {
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A failed read or conversion gives "", so callers cannot tell it from an empty value.
std::string AttributeOf(IHTMLElement* element, const char* name) {
    CComVariant value;
    CComBSTR attribute(name);
    if (FAILED(element->getAttribute(attribute.Get(), 0, &value)) || FAILED(value.ChangeType(VT_BSTR)))
        return std::string();
    return com::BstrToUtf8(value.bstrVal);
}

// A value inside double quotes that cannot end its attribute or element.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}
} // namespace

// Looks at direct children only and ignores case in both the tag and the name. With duplicate
// names the first PARAM wins, for reading and for writing.
CComPtr<IHTMLElement> CParamPropertyBag::FindParam(const std::string& name) {
    CComPtr<IDispatch> childrenDisp;
    if (!m_object || FAILED(m_object->get_children(&childrenDisp)) || !childrenDisp)
        return nullptr;
    CComQIPtr<IHTMLElementCollection> children(childrenDisp);
    LONG count = 0;
    if (!children || FAILED(children->get_length(&count)))
        return nullptr;
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IDispatch> itemDisp;
        // A child that cannot be fetched is skipped, so one bad item does not hide the PARAMs
        // after it.
        if (FAILED(children->item(CComVariant(static_cast<int>(i)), CComVariant(), &itemDisp)) || !itemDisp)
            continue;
        CComQIPtr<IHTMLElement> child(itemDisp);
        CComBSTR tag;
        if (!child || FAILED(child->get_tagName(&tag)) || !EqualsNoCase(tag.ToUtf8(), "PARAM"))
            continue;
        if (EqualsNoCase(AttributeOf(child, "name"), name))
            return CComPtr<IHTMLElement>(child.Get());
    }
    return nullptr;
}

HRESULT CParamPropertyBag::Read(LPCOLESTR pszPropName, tagVARIANT* pVar, IUnknown*) {
    if (!pszPropName || !pVar)
        return E_POINTER;
    CComPtr<IHTMLElement> param = FindParam(com::Utf16ToUtf8(pszPropName));
    // A missing property is reported as an error, which keeps it distinct from one whose value is
    // empty.
    if (!param)
        return E_INVALIDARG;
    CComVariant value(AttributeOf(param, "value").c_str());
    // Detach hands the string over to the caller, so the local variant no longer frees it.
    return value.Detach(pVar);
}

HRESULT CParamPropertyBag::Write(LPCOLESTR pszPropName, tagVARIANT* pVar) {
    if (!pszPropName || !pVar || !m_object)
        return E_POINTER;
    CComVariant text;
    // Converts before touching the page, so a value with no text form leaves the markup as it was.
    HRESULT hr = text.ChangeType(VT_BSTR, pVar);
    if (FAILED(hr))
        return hr;
    std::string name = com::Utf16ToUtf8(pszPropName);
    if (CComPtr<IHTMLElement> param = FindParam(name)) {
        CComBSTR attribute("value");
        return param->setAttribute(attribute.Get(), text, 0);
    }
    std::string markup =
        "<param name=" + Quoted(name) + " value=" + Quoted(com::BstrToUtf8(text.bstrVal)) + ">";
    // The new PARAM goes in as the last child of the object, where a later FindParam can reach it.
    CComBSTR where("beforeEnd");
    CComBSTR html(markup.c_str());
    return m_object->insertAdjacentHTML(where.Get(), html.Get());
}

CComPtr<IDispatch> CreateLiveControl(IHTMLElement* object, const std::string& classId) {
    std::string id = classId;
    // The size test comes first, then the prefix is matched in any case; other kinds of class id
    // give null.
    if (id.size() < 6 || !EqualsNoCase(id.substr(0, 6), "clsid:"))
        return nullptr;
    // ParseGuid is given the braced form: the six characters of "clsid:" are cut off and braces
    // put round the rest.
    std::optional<GUID> clsid = com::ParseGuid("{" + id.substr(6) + "}");
    CComPtr<IDispatch> control;
    if (!clsid || FAILED(CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid,
                                          reinterpret_cast<void**>(&control))))
        return nullptr;
    CComQIPtr<IPersistPropertyBag> persist(control);
    // A control without IPersistPropertyBag is still returned, just without the page's values.
    if (persist) {
        CComPtr<CParamPropertyBag> bag = com::MakeComObject<CParamPropertyBag>(object);
        // If loading fails, the smart pointers release the control and the caller gets null
        // instead of a half-loaded object.
        if (FAILED(persist->Load(bag, nullptr)))
            return nullptr;
    }
    return control;
}

} // namespace tp::design
