#pragma once

#include "host/design/DesignObject.h"
#include "platform/mshtml/MsHtml.h"

#include <string>

class CDesignElement;

// An element's inline style (read from and written to its STYLE attribute), or a rule's declarations.
class CDesignStyle final : public tp::design::DesignObject<IHTMLStyle> {
public:
    static CComPtr<CDesignStyle> ForElement(CDesignElement* element);
    static CComPtr<CDesignStyle> ForRule(std::string cssText);

    HRESULT put_cssText(BSTR v) override;
    HRESULT get_cssText(BSTR* p) override;
    HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) override;

private:
    CDesignStyle(CDesignElement* element, std::string ruleText);
    [[nodiscard]] std::string Text() const;
    HRESULT Store(const std::vector<tp::design::CssDeclaration>& declarations);

    CComPtr<CDesignElement> m_element; // null for a rule's style
    std::string m_ruleText;
};
