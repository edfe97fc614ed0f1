#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/Forward.h"

// flags of getAttribute/setAttribute/removeAttribute: 0 means names compare ignoring case.
inline constexpr LONG HTML_ATTRIBUTE_IGNORE_CASE = 0;
inline constexpr LONG HTML_ATTRIBUTE_MATCH_CASE = 1;

// One element of a design-view document. Reads return HRESULTs; the out-parameter of a failing read is left
// untouched. Every returned interface carries one reference for the caller.
struct IHTMLElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F1FF-98B5-11CF-BB82-00AA00BDCE0B}");

    // Sets an attribute: a VT_BOOL true value writes the bare attribute name, other values their text.
    virtual HRESULT setAttribute(BSTR strAttributeName, VARIANT AttributeValue, LONG lFlags) = 0;
    // Typed value: VT_NULL when absent, VT_BOOL for a bare boolean attribute, VT_DISPATCH for an event
    // handler, VT_I4 for numeric size attributes, VT_BSTR (decoded text) otherwise.
    virtual HRESULT getAttribute(BSTR strAttributeName, LONG lFlags, VARIANT* AttributeValue) = 0;
    // *pfSuccess is VARIANT_TRUE when the attribute was there and is now gone.
    virtual HRESULT removeAttribute(BSTR strAttributeName, LONG lFlags, VARIANT_BOOL* pfSuccess) = 0;

    virtual HRESULT put_className(BSTR v) = 0;
    virtual HRESULT get_className(BSTR* p) = 0;
    virtual HRESULT put_id(BSTR v) = 0;
    virtual HRESULT get_id(BSTR* p) = 0;
    // Upper case, as a browser reports it.
    virtual HRESULT get_tagName(BSTR* p) = 0;
    // Null (S_OK) for the document's root element.
    virtual HRESULT get_parentElement(IHTMLElement** p) = 0;
    virtual HRESULT get_style(IHTMLStyle** p) = 0;
    // The owning IHTMLDocument2.
    virtual HRESULT get_document(IDispatch** p) = 0;

    // innerHTML/outerHTML writes parse the markup into the page; writing "" as outerHTML removes the element.
    virtual HRESULT put_innerHTML(BSTR v) = 0;
    virtual HRESULT get_innerHTML(BSTR* p) = 0;
    virtual HRESULT put_innerText(BSTR v) = 0;
    virtual HRESULT get_innerText(BSTR* p) = 0;
    virtual HRESULT put_outerHTML(BSTR v) = 0;
    virtual HRESULT get_outerHTML(BSTR* p) = 0;
    // where: "BeforeBegin", "AfterBegin", "BeforeEnd" or "AfterEnd" (ignoring case).
    virtual HRESULT insertAdjacentHTML(BSTR where, BSTR html) = 0;

    // Every element inside this one, in document order (an IHTMLElementCollection).
    virtual HRESULT get_all(IDispatch** p) = 0;
    // The child elements (an IHTMLElementCollection).
    virtual HRESULT get_children(IDispatch** p) = 0;
    virtual HRESULT contains(IHTMLElement* pChild, VARIANT_BOOL* pfResult) = 0;
    // Position of the element in the document's all collection.
    virtual HRESULT get_sourceIndex(LONG* p) = 0;
};

// An ordered list of elements (document.all, element.all, children, tags(...)).
struct IHTMLElementCollection : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F21F-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_length(LONG* p) = 0;
    // name VT_I4: the element at that index. name VT_BSTR: the element whose ID or NAME equals it (ignoring
    // case) or, with index VT_I4, the index-th of those. S_OK with null when nothing matches.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;
    // A new collection of the elements whose tag name equals tagName (ignoring case).
    virtual HRESULT tags(VARIANT tagName, IDispatch** pdisp) = 0;
};

// The BODY element's own interface: a text range over the whole body.
struct IHTMLBodyElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F1D8-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT createTextRange(IHTMLTxtRange** range) = 0;
};

inline constexpr IID IID_IHTMLElement = IHTMLElement::iid;
inline constexpr IID IID_IHTMLElementCollection = IHTMLElementCollection::iid;
inline constexpr IID IID_IHTMLBodyElement = IHTMLBodyElement::iid;
