/*
 * Supplies the Win32 vocabulary as plain aliases, small structs and constexpr functions, with no
 * state and nothing to initialise. LONG and DWORD are exactly 32 bits whatever the compiler's long
 * is, while WPARAM, LPARAM and LRESULT are as wide as a pointer. The packing functions for message
 * parameters build on MAKELONG, and LOWORD and HIWORD take the halves apart again. HRESULT is a
 * signed LONG, so success or failure is read from its sign.
 */
#pragma once
// The basic Windows types, result codes and small macros that every layer is
// written against. Narrow text (TCHAR) is UTF-8; wide text (OLECHAR) is UTF-16.

#include <cstddef>
#include <cstdint>

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using FLOAT = float;
using DOUBLE = double;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using PUINT = UINT*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;
using HGLOBAL = void*;
using LCID = DWORD;

using CHAR = char;
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using WCHAR = char16_t;
using OLECHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

// Literals stay narrow because TCHAR is char; an L prefix would give wchar_t, which is neither
// TCHAR nor OLECHAR.
#define _T(x) x
#define TEXT(x) x
#define UNREFERENCED_PARAMETER(p) ((void)(p))

// Offers only the whole 64-bit value; there are no separate low and high halves to assign.
union LARGE_INTEGER {
    LONGLONG QuadPart;
};
union ULARGE_INTEGER {
    ULONGLONG QuadPart;
};

// --- Colours -----------------------------------------------------------------

using COLORREF = DWORD;

// Red is the lowest byte, so RGB(0x11, 0x22, 0x33) is 0x00332211, the reverse of the usual RRGGBB
// notation. The top byte stays zero.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// --- Word packing ------------------------------------------------------------

constexpr WORD LOWORD(DWORD_PTR v) {
    return static_cast<WORD>(v & 0xFFFF);
}
// Reads bits 16 to 31 only; on a 64-bit target the upper half of v is dropped.
constexpr WORD HIWORD(DWORD_PTR v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(DWORD_PTR v) {
    return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(DWORD_PTR v) {
    return static_cast<BYTE>((v >> 8) & 0xFF);
}
// The result is signed: a high word of 0x8000 or more makes it negative.
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr WORD MAKEWORD(BYTE low, BYTE high) {
    return static_cast<WORD>(low | (high << 8));
}
// The step through DWORD stops sign extension on 64-bit targets. MAKELONG(0, 0xFFFF) is negative,
// and widening it directly would give 0xFFFFFFFFFFFF0000 instead of 0xFFFF0000.
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high) {
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(low, high)));
}

// --- Geometry ----------------------------------------------------------------

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
// Holds edges, not a size, and nothing here keeps left below right or top below bottom.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};
using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// --- Result codes --------------------------------------------------------------

using HRESULT = LONG;
using SCODE = HRESULT;

// Tests the sign rather than comparing with S_OK, so S_FALSE (1) counts as success too.
constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}
// The parts are not masked, so code must fit in 16 bits or it spills into the facility.
// MAKE_HRESULT(1, 7, 5) gives 0x80070005, which is E_ACCESSDENIED.
constexpr HRESULT MAKE_HRESULT(unsigned severity, unsigned facility, unsigned code) {
    return static_cast<HRESULT>((severity << 31) | (facility << 16) | code);
}
// The code identifies an error only together with its facility: E_ACCESSDENIED and
// DISP_E_TYPEMISMATCH both give 5.
constexpr unsigned HRESULT_CODE(HRESULT hr) {
    return static_cast<unsigned>(hr) & 0xFFFF;
}
// The cast to unsigned keeps the shift from copying the sign bit down, and the mask drops the
// severity bit: 0x80020005 becomes 0x8002, then 2.
constexpr unsigned HRESULT_FACILITY(HRESULT hr) {
    return (static_cast<unsigned>(hr) >> 16) & 0x1FFF;
}
// Zero stays S_OK, and a value that is already a failing HRESULT is negative as a LONG and passes
// through unchanged, so converting twice does no harm. A plain error code gets facility 7 and the
// failure bit: 0x57 becomes 0x80070057, equal to E_INVALIDARG.
constexpr HRESULT HRESULT_FROM_WIN32(unsigned long error) {
    return static_cast<HRESULT>(error) <= 0
               ? static_cast<HRESULT>(error)
               : static_cast<HRESULT>((error & 0xFFFF) | (7u << 16) | 0x80000000u);
}

// A literal such as 0x80004005 does not fit in a signed 32-bit type, so it goes through DWORD and
// becomes the negative value FAILED looks for. Undefined again after the list to keep the helper
// out of including files.
#define TP_HRESULT(value) static_cast<HRESULT>(static_cast<DWORD>(value))
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = TP_HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = TP_HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = TP_HRESULT(0x80004003);
inline constexpr HRESULT E_ABORT = TP_HRESULT(0x80004004);
inline constexpr HRESULT E_FAIL = TP_HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = TP_HRESULT(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = TP_HRESULT(0x80070005);
inline constexpr HRESULT E_HANDLE = TP_HRESULT(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = TP_HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = TP_HRESULT(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = TP_HRESULT(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = TP_HRESULT(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = TP_HRESULT(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = TP_HRESULT(0x800401F0);
inline constexpr HRESULT CO_E_CLASSSTRING = TP_HRESULT(0x800401F3);
inline constexpr HRESULT OLE_E_NOTRUNNING = TP_HRESULT(0x80040005);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = TP_HRESULT(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = TP_HRESULT(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = TP_HRESULT(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = TP_HRESULT(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = TP_HRESULT(0x80020006);
inline constexpr HRESULT DISP_E_BADVARTYPE = TP_HRESULT(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = TP_HRESULT(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = TP_HRESULT(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = TP_HRESULT(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = TP_HRESULT(0x8002000E);
inline constexpr HRESULT STG_E_INVALIDFUNCTION = TP_HRESULT(0x80030001);
inline constexpr HRESULT STG_E_INVALIDPOINTER = TP_HRESULT(0x80030009);
inline constexpr HRESULT STG_E_MEDIUMFULL = TP_HRESULT(0x80030070);
inline constexpr HRESULT STG_E_INVALIDPARAMETER = TP_HRESULT(0x80030057);
inline constexpr HRESULT STG_E_INVALIDFLAG = TP_HRESULT(0x800300FF);
#undef TP_HRESULT
