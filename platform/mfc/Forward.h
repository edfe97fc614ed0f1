#pragma once
// Forward declarations of the MFC stand-ins, for headers that only pass them around.

class CObject;
struct CRuntimeClass;
class CString;
class CException;
class COleException;
class CResourceException;
class CUserException;
class CMemoryException;
class CNotSupportedException;
class CInvalidArgException;
class CStringList;
class CPtrList;
class CObList;
class CStringArray;
class CPtrArray;
class CDWordArray;
class CUIntArray;
class CWordArray;
class CByteArray;
class CMapStringToString;
class CMapStringToPtr;
class CMapStringToOb;

namespace mfc {
class ResourceModule;
} // namespace mfc
struct __POSITION;
using POSITION = __POSITION*;
