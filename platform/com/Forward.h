#pragma once
// Forward declarations of the COM stand-ins, for headers that only pass them around.

struct GUID;
struct IUnknown;
struct IDispatch;
struct ISequentialStream;
struct IStream;
struct IRunnableObject;
struct tagVARIANT;
using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;
using BSTR = char16_t*;

template <class T> class CComPtr;
template <class T> class CComQIPtr;
class CComBSTR;
class CComVariant;

namespace com {
template <class... Interfaces> class ComObject;
} // namespace com
