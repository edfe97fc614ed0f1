#pragma once
// VARIANT with the types the component meets (empty, null, booleans, integers,
// doubles, BSTR, IDispatch, IUnknown), the functions over it, and CComVariant,
// which owns one.

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_UNKNOWN = 13,
    VT_UI4 = 19,
    VT_INT = 22,
    VT_UINT = 23,
};

// VariantChangeType flag: booleans become "True"/"False" instead of "-1"/"0".
inline constexpr USHORT VARIANT_ALPHABOOL = 0x2;

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
    };
};
using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;
using LPVARIANT = VARIANT*;

#define V_VT(v) ((v)->vt)
#define V_I4(v) ((v)->lVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_BSTR(v) ((v)->bstrVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_UNKNOWN(v) ((v)->punkVal)

struct DISPPARAMS {
    VARIANTARG* rgvarg = nullptr; // arguments in reverse order
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

struct EXCEPINFO {
    WORD wCode = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    SCODE scode = 0;
};

// Makes *v empty without looking at what it held.
void VariantInit(VARIANT* v);
// Frees what *v holds (BSTR, interface reference) and makes it empty.
HRESULT VariantClear(VARIANT* v);
// Clears *dest, then makes it an independent copy of *src (BSTR copied, reference added).
// dest == src is allowed and does nothing.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
// Converts *src to vt into *dest (dest may be src). Conversions: to VT_BSTR from every
// supported type (an IDispatch gives the text of its default member), to VT_I4 and
// VT_BOOL from numbers, booleans and numeric text, to VT_EMPTY. VT_NULL converts to
// nothing but VT_NULL/VT_EMPTY (DISP_E_TYPEMISMATCH). On failure *dest is unchanged.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, USHORT flags, VARTYPE vt);

// Owns one VARIANT's contents.
class CComVariant : public tagVARIANT {
public:
    CComVariant() { VariantInit(this); }
    CComVariant(const VARIANT& other) {
        VariantInit(this);
        VariantCopy(this, &other);
    }
    CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
    CComVariant(CComVariant&& other) noexcept {
        static_cast<tagVARIANT&>(*this) = other;
        VariantInit(&other);
    }
    CComVariant(bool value) {
        VariantInit(this);
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    CComVariant(int value) {
        VariantInit(this);
        vt = VT_I4;
        lVal = value;
    }
    CComVariant(long value) {
        VariantInit(this);
        vt = VT_I4;
        lVal = static_cast<LONG>(value);
    }
    CComVariant(unsigned value) {
        VariantInit(this);
        vt = VT_UI4;
        ulVal = value;
    }
    CComVariant(double value) {
        VariantInit(this);
        vt = VT_R8;
        dblVal = value;
    }
    // From UTF-8 text.
    CComVariant(const char* text);
    CComVariant(std::string_view text);
    CComVariant(const OLECHAR* text);
    CComVariant(const CComBSTR& text);
    // Adds a reference; a null pointer gives VT_DISPATCH/VT_UNKNOWN holding null.
    CComVariant(IDispatch* p);
    CComVariant(IUnknown* p);
    ~CComVariant() { VariantClear(this); }

    CComVariant& operator=(const CComVariant& other) {
        VariantCopy(this, &other);
        return *this;
    }
    CComVariant& operator=(CComVariant&& other) noexcept {
        if (this != &other) {
            VariantClear(this);
            static_cast<tagVARIANT&>(*this) = other;
            VariantInit(&other);
        }
        return *this;
    }
    CComVariant& operator=(const VARIANT& other) {
        VariantCopy(this, &other);
        return *this;
    }

    HRESULT Clear() { return VariantClear(this); }
    // Converts in place (or from src when given).
    HRESULT ChangeType(VARTYPE type, const VARIANT* src = nullptr) {
        return VariantChangeType(this, src ? src : this, 0, type);
    }
    HRESULT Copy(const VARIANT* src) { return VariantCopy(this, src); }
    // Takes over *src's contents and leaves *src empty.
    HRESULT Attach(VARIANT* src);
    // Moves the contents into *dest (not cleared first) and becomes empty.
    HRESULT Detach(VARIANT* dest);

    // Same type and same value (BSTRs by content, interfaces by pointer).
    friend bool operator==(const CComVariant& a, const CComVariant& b);
};
