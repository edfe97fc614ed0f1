/*
 * Puts the IHTMLStyle interface over CSS text that lives in one of two places: on an element's
 * node in the design model, or in a string the object itself holds for a rule. Text() reads and
 * Store() writes, and both pick the place by whether m_element is null. Attribute calls parse the
 * current text anew, and those that change it write the whole list back through Store(), so no
 * parsed state is kept between calls.
 */
#include "host/design/CDesignStyle.h"

#include "host/design/CDesignElement.h"
#include "platform/text/Ascii.h"

#include <algorithm>

using tp::design::CssDeclaration;

CComPtr<CDesignStyle> CDesignStyle::ForElement(CDesignElement* element) {
    return CComPtr<CDesignStyle>(new CDesignStyle(element, {}));
}

CComPtr<CDesignStyle> CDesignStyle::ForRule(std::string cssText) {
    return CComPtr<CDesignStyle>(new CDesignStyle(nullptr, std::move(cssText)));
}

CDesignStyle::CDesignStyle(CDesignElement* element, std::string ruleText)
    : m_element(element), m_ruleText(std::move(ruleText)) {}

std::string CDesignStyle::Text() const {
    if (!m_element)
        return m_ruleText;
    // An element with no node reads as an empty style, while Store() reports E_FAIL for it.
    if (m_element->Node() == tp::design::kNoNode)
        return {};
    return m_element->Context()->model.cssText(m_element->Node());
}

HRESULT CDesignStyle::Store(const std::vector<CssDeclaration>& declarations) {
    std::string text = tp::design::FormatCssDeclarations(declarations);
    if (!m_element) {
        m_ruleText = text;
        return S_OK;
    }
    if (m_element->Node() == tp::design::kNoNode)
        return E_FAIL;
    return m_element->Context()->model.setCssText(m_element->Node(), text) ? S_OK : E_FAIL;
}

HRESULT CDesignStyle::put_cssText(BSTR v) {
    return Store(tp::design::ParseCssDeclarations(tp::design::ToUtf8(v)));
}

HRESULT CDesignStyle::get_cssText(BSTR* p) {
    return tp::design::PutBstr(p, Text());
}

HRESULT CDesignStyle::getAttribute(BSTR bstrName, LONG, VARIANT* value) {
    if (!value)
        return E_POINTER;
    const std::string name = tp::ascii::Lower(tp::design::ToUtf8(bstrName));
    std::string found;
    // The loop runs on after a match, so if the list holds the name twice the later value is
    // returned. A name that is not found gives an empty string with S_OK, not an error.
    for (const CssDeclaration& d : tp::design::ParseCssDeclarations(Text()))
        if (d.name == name)
            found = d.value;
    VariantInit(value);
    value->vt = VT_BSTR;
    value->bstrVal = com::AllocBstr(found);
    return S_OK;
}

HRESULT CDesignStyle::setAttribute(BSTR bstrName, VARIANT value, LONG) {
    std::vector<CssDeclaration> declarations = tp::design::ParseCssDeclarations(Text());
    // Name and value are joined into text such as "color: red" and go through the same parser as
    // stored styles, so both lists hold names and values in the same form. If no declaration comes
    // out, the call fails before anything is stored.
    std::vector<CssDeclaration> added = tp::design::ParseCssDeclarations(tp::design::ToUtf8(bstrName) + ": " +
                                                                         tp::design::VariantText(value));
    if (added.empty())
        return E_INVALIDARG;
    auto it = std::find_if(declarations.begin(), declarations.end(),
                           [&](const CssDeclaration& d) { return d.name == added[0].name; });
    if (it != declarations.end())
        *it = added[0];
    else
        declarations.push_back(added[0]);
    return Store(declarations);
}

HRESULT CDesignStyle::removeAttribute(BSTR bstrName, LONG, VARIANT_BOOL* success) {
    std::vector<CssDeclaration> declarations = tp::design::ParseCssDeclarations(Text());
    const std::string name = tp::ascii::Lower(tp::design::ToUtf8(bstrName));
    auto removed = std::erase_if(declarations, [&](const CssDeclaration& d) { return d.name == name; });
    if (success)
        *success = removed ? VARIANT_TRUE : VARIANT_FALSE;
    // When nothing matched, the style is not rewritten and keeps its text as it stands; the call
    // still succeeds, and only the success flag tells the difference.
    return removed ? Store(declarations) : S_OK;
}
