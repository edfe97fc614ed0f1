#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/Forward.h"

// An IMG element with its rendered size.
struct IHTMLImgElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F240-98B5-11CF-BB82-00AA00BDCE0B}");

    // WIDTH when given as a number, else the image file's own width (0 when it can't be read).
    virtual HRESULT get_width(LONG* p) = 0;
    virtual HRESULT get_height(LONG* p) = 0;
    virtual HRESULT get_src(BSTR* p) = 0;
};

struct IHTMLUListElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F1DD-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_type(BSTR* p) = 0;
};

struct IHTMLOListElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F1DE-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_start(LONG* p) = 0;
    virtual HRESULT get_type(BSTR* p) = 0;
};

// An OBJECT element. The design view runs no controls, so get_object gives S_OK with null.
struct IHTMLObjectElement : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F24F-98B5-11CF-BB82-00AA00BDCE0B}");

    virtual HRESULT get_object(IDispatch** p) = 0;
    virtual HRESULT get_classid(BSTR* p) = 0;
};

inline constexpr IID IID_IHTMLImgElement = IHTMLImgElement::iid;
inline constexpr IID IID_IHTMLUListElement = IHTMLUListElement::iid;
inline constexpr IID IID_IHTMLOListElement = IHTMLOListElement::iid;
inline constexpr IID IID_IHTMLObjectElement = IHTMLObjectElement::iid;
