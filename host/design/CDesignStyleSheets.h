/*
 * Declares the objects through which scripts walk from the list of style sheets to a sheet and on
 * to its rules. The list and the sheets share the DesignContext, which a sheet needs to find its
 * owning element, while a rule carries just its own data. Objects are made through the static
 * Create functions, as the constructors are private.
 */
#pragma once

#include "host/design/DesignObject.h"
#include "platform/mshtml/MsHtml.h"

#include <memory>
#include <vector>

// The document's style sheets, read when asked for: STYLE elements and linked local files.
class CDesignStyleSheets final : public tp::design::DesignObject<IHTMLStyleSheetsCollection> {
public:
    static CComPtr<CDesignStyleSheets> Create(std::shared_ptr<tp::design::DesignContext> context);

    HRESULT get_length(LONG* p) override;
    HRESULT item(VARIANT* index, VARIANT* result) override;

private:
    explicit CDesignStyleSheets(std::shared_ptr<tp::design::DesignContext> context);
    // Must stay declared before m_sheets, whose initialiser reads the model through this member.
    std::shared_ptr<tp::design::DesignContext> m_context;
    // The sheets as they were on creation, so the length and the indexes stay in step for the life
    // of the collection.
    std::vector<tp::design::StyleSheetInfo> m_sheets;
};

// One style sheet with its rules.
class CDesignStyleSheet final
    : public tp::design::DesignObject<IHTMLStyleSheet, IHTMLStyleSheetRulesCollection> {
public:
    static CComPtr<CDesignStyleSheet> Create(std::shared_ptr<tp::design::DesignContext> context,
                                             tp::design::StyleSheetInfo sheet);

    // IHTMLStyleSheet
    HRESULT get_rules(IHTMLStyleSheetRulesCollection** p) override;
    HRESULT get_owningElement(IHTMLElement** p) override;
    HRESULT get_href(BSTR* p) override;
    HRESULT get_cssText(BSTR* p) override;
    // IHTMLStyleSheetRulesCollection
    HRESULT get_length(LONG* p) override;
    HRESULT item(LONG index, IHTMLStyleSheetRule** rule) override;

private:
    CDesignStyleSheet(std::shared_ptr<tp::design::DesignContext> context, tp::design::StyleSheetInfo sheet);
    std::shared_ptr<tp::design::DesignContext> m_context;
    tp::design::StyleSheetInfo m_sheet;
};

// A single rule held by value, with no link back to its sheet, so it can still be used after the
// sheet has been released.
class CDesignStyleSheetRule final : public tp::design::DesignObject<IHTMLStyleSheetRule> {
public:
    static CComPtr<CDesignStyleSheetRule> Create(tp::design::CssRule rule) {
        return CComPtr<CDesignStyleSheetRule>(new CDesignStyleSheetRule(std::move(rule)));
    }

    HRESULT get_selectorText(BSTR* p) override;
    HRESULT get_style(IHTMLStyle** p) override;

private:
    explicit CDesignStyleSheetRule(tp::design::CssRule rule) : m_rule(std::move(rule)) {}
    tp::design::CssRule m_rule;
};
