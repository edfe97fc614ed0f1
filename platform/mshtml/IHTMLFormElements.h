#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/Forward.h"

// A SELECT element: its options in document order.
struct IHTMLSelectElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F244-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_length(LONG* p) = 0;
    // name VT_I4: the option at that index; S_OK with null past the end.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;
    // Inserts an OPTION element before the option at index before (VT_I4), or at the end (VT_EMPTY, VT_NULL,
    // or an index past the end).
    virtual HRESULT add(IHTMLElement* element, VARIANT before) = 0;
    // Removes the option at index; an index out of range does nothing.
    virtual HRESULT remove(LONG index) = 0;
    virtual HRESULT get_selectedIndex(LONG* p) = 0;
    virtual HRESULT get_multiple(VARIANT_BOOL* p) = 0;
};

struct IHTMLOptionElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F211-98B5-11CF-BB82-00AA00BDCE0B}");

    // The option's rendered text (blanks collapsed).
    virtual HRESULT get_text(BSTR* p) = 0;
    virtual HRESULT put_text(BSTR v) = 0;
    // VALUE when given, else the text.
    virtual HRESULT get_value(BSTR* p) = 0;
    virtual HRESULT put_value(BSTR v) = 0;
    // The current selection state; it starts as defaultSelected and is not markup.
    virtual HRESULT get_selected(VARIANT_BOOL* p) = 0;
    virtual HRESULT put_selected(VARIANT_BOOL v) = 0;
    // The SELECTED attribute.
    virtual HRESULT get_defaultSelected(VARIANT_BOOL* p) = 0;
    virtual HRESULT put_defaultSelected(VARIANT_BOOL v) = 0;
    virtual HRESULT get_index(LONG* p) = 0;
};

// The window's Option constructor: new Option(text, value, defaultSelected, selected).
struct IHTMLOptionElementFactory : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F38C-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT create(VARIANT text, VARIANT value, VARIANT defaultselected, VARIANT selected,
                           IHTMLOptionElement** optelem) = 0;
};

// A BUTTON element: its content is reached through a text range.
struct IHTMLButtonElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F2BB-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT createTextRange(IHTMLTxtRange** range) = 0;
    virtual HRESULT get_type(BSTR* p) = 0;
    virtual HRESULT get_value(BSTR* p) = 0;
};

inline constexpr IID IID_IHTMLSelectElement = IHTMLSelectElement::iid;
inline constexpr IID IID_IHTMLOptionElement = IHTMLOptionElement::iid;
inline constexpr IID IID_IHTMLOptionElementFactory = IHTMLOptionElementFactory::iid;
inline constexpr IID IID_IHTMLButtonElement = IHTMLButtonElement::iid;
