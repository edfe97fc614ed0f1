#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/Forward.h"

// A declaration block: an element's inline STYLE or a rule's declarations.
struct IHTMLStyle : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F25E-98B5-11CF-BB82-00AA00BDCE0B}");

    // Normalised as a browser does: "name: value; name: value" with lower-case names. Writing "" removes
    // an element's STYLE attribute.
    virtual HRESULT put_cssText(BSTR v) = 0;
    virtual HRESULT get_cssText(BSTR* p) = 0;
    // One declaration by property name (ignoring case); "" when absent.
    virtual HRESULT getAttribute(BSTR strAttributeName, LONG lFlags, VARIANT* AttributeValue) = 0;
    virtual HRESULT setAttribute(BSTR strAttributeName, VARIANT AttributeValue, LONG lFlags) = 0;
    virtual HRESULT removeAttribute(BSTR strAttributeName, LONG lFlags, VARIANT_BOOL* pfSuccess) = 0;
};

// A style sheet: the text of a STYLE element or of a linked local file.
struct IHTMLStyleSheet : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F2E3-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_rules(IHTMLStyleSheetRulesCollection** p) = 0;
    // The STYLE or LINK element the sheet comes from.
    virtual HRESULT get_owningElement(IHTMLElement** p) = 0;
    // The LINK's HREF as written; "" for a STYLE element.
    virtual HRESULT get_href(BSTR* p) = 0;
    virtual HRESULT get_cssText(BSTR* p) = 0;
};

struct IHTMLStyleSheetsCollection : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F37E-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_length(LONG* p) = 0;
    // pvarIndex VT_I4; the result is VT_DISPATCH holding an IHTMLStyleSheet.
    virtual HRESULT item(VARIANT* pvarIndex, VARIANT* pvarResult) = 0;
};

// One rule of a sheet; a group of selectors "a, b { … }" gives one rule per selector, as a browser does.
struct IHTMLStyleSheetRule : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F357-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_selectorText(BSTR* p) = 0;
    virtual HRESULT get_style(IHTMLStyle** p) = 0;
};

struct IHTMLStyleSheetRulesCollection : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F2E5-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_length(LONG* p) = 0;
    virtual HRESULT item(LONG index, IHTMLStyleSheetRule** ppHTMLStyleSheetRule) = 0;
};

inline constexpr IID IID_IHTMLStyle = IHTMLStyle::iid;
inline constexpr IID IID_IHTMLStyleSheet = IHTMLStyleSheet::iid;
inline constexpr IID IID_IHTMLStyleSheetsCollection = IHTMLStyleSheetsCollection::iid;
inline constexpr IID IID_IHTMLStyleSheetRule = IHTMLStyleSheetRule::iid;
inline constexpr IID IID_IHTMLStyleSheetRulesCollection = IHTMLStyleSheetRulesCollection::iid;
