/*
 * Serves the page's style sheets to scripts as a chain of COM objects: the collection hands out
 * sheets, a sheet hands out rules, and a rule hands out a style. The collection reads the sheets
 * from the model once, on creation, and the objects below it work on copies taken from that
 * reading. A style obtained from a rule is built on a copy of the rule's text, so changes made
 * through it stay in that style object.
 */
#include "host/design/CDesignStyleSheets.h"

#include "host/design/CDesignElement.h"
#include "host/design/CDesignStyle.h"

using tp::design::DesignContext;
using tp::design::StyleSheetInfo;

CComPtr<CDesignStyleSheets> CDesignStyleSheets::Create(std::shared_ptr<DesignContext> context) {
    return CComPtr<CDesignStyleSheets>(new CDesignStyleSheets(std::move(context)));
}

// The context is moved into m_context first, so the sheets have to be read through the member; the
// parameter is already empty by then.
CDesignStyleSheets::CDesignStyleSheets(std::shared_ptr<DesignContext> context)
    : m_context(std::move(context)), m_sheets(m_context->model.styleSheets()) {}

HRESULT CDesignStyleSheets::get_length(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = LONG(m_sheets.size());
    return S_OK;
}

HRESULT CDesignStyleSheets::item(VARIANT* index, VARIANT* result) {
    if (!index || !result)
        return E_POINTER;
    std::optional<LONG> at = tp::design::VariantIndex(*index);
    if (!at)
        return E_INVALIDARG;
    // Valid indexes run from 0 to the size less one: with two sheets, both -1 and 2 are refused.
    if (*at < 0 || size_t(*at) >= m_sheets.size())
        return E_INVALIDARG;
    VariantInit(result);
    result->vt = VT_DISPATCH;
    CComPtr<CDesignStyleSheet> sheet = CDesignStyleSheet::Create(m_context, m_sheets[size_t(*at)]);
    // Detach passes the object's reference to the VARIANT, whose receiver must release it. The
    // cast names one interface because the class has two that derive from IDispatch, and a direct
    // conversion would be ambiguous.
    result->pdispVal = static_cast<IHTMLStyleSheet*>(sheet.Detach());
    return S_OK;
}

CComPtr<CDesignStyleSheet> CDesignStyleSheet::Create(std::shared_ptr<DesignContext> context,
                                                     StyleSheetInfo sheet) {
    return CComPtr<CDesignStyleSheet>(new CDesignStyleSheet(std::move(context), std::move(sheet)));
}

CDesignStyleSheet::CDesignStyleSheet(std::shared_ptr<DesignContext> context, StyleSheetInfo sheet)
    : m_context(std::move(context)), m_sheet(std::move(sheet)) {}

// The sheet is its own rules collection, so the caller gets another reference to this object and
// keeps it alive through either interface.
HRESULT CDesignStyleSheet::get_rules(IHTMLStyleSheetRulesCollection** p) {
    if (!p)
        return E_POINTER;
    *p = this;
    AddRef();
    return S_OK;
}

HRESULT CDesignStyleSheet::get_owningElement(IHTMLElement** p) {
    if (!p)
        return E_POINTER;
    *p = nullptr;
    return tp::design::PutInterface(p, CDesignElement::ForNode(m_context, m_sheet.owner));
}

HRESULT CDesignStyleSheet::get_href(BSTR* p) {
    return tp::design::PutBstr(p, m_sheet.href);
}

HRESULT CDesignStyleSheet::get_cssText(BSTR* p) {
    return tp::design::PutBstr(p, m_sheet.text);
}

HRESULT CDesignStyleSheet::get_length(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = LONG(m_sheet.rules.size());
    return S_OK;
}

HRESULT CDesignStyleSheet::item(LONG index, IHTMLStyleSheetRule** rule) {
    if (!rule)
        return E_POINTER;
    *rule = nullptr;
    if (index < 0 || size_t(index) >= m_sheet.rules.size())
        return E_INVALIDARG;
    // A new rule object is made on each call, so asking twice for one index gives two different
    // objects with equal content.
    return tp::design::PutInterface(rule, CDesignStyleSheetRule::Create(m_sheet.rules[size_t(index)]));
}

HRESULT CDesignStyleSheetRule::get_selectorText(BSTR* p) {
    return tp::design::PutBstr(p, m_rule.selectorText);
}

HRESULT CDesignStyleSheetRule::get_style(IHTMLStyle** p) {
    if (!p)
        return E_POINTER;
    *p = nullptr;
    return tp::design::PutInterface(p, CDesignStyle::ForRule(m_rule.cssText));
}
