/*
 * Gives each exception class its message and provides the throw helpers and the text for status
 * codes. ErrorText is the one source of wording: GetErrorMessage copies it into a caller's buffer,
 * and what() hands it out as a C string. COleException builds its text from DescribeHResult unless
 * it was given a description. In the other direction, Process turns a caught exception back into a
 * status code.
 */
#include "platform/mfc/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(COleException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext) const {
    if (helpContext)
        *helpContext = 0;
    // The help context is already reset at this point, even when the buffer turns out to be
    // unusable. A size of 0 must be refused here, since maxChars - 1 would wrap around to a huge
    // count.
    if (!buffer || maxChars == 0)
        return FALSE;
    const std::string text = ErrorText();
    // One place is kept for the terminator: with maxChars 8, "Out of memory." becomes "Out of ". A
    // shortened message still answers TRUE.
    const std::size_t n = std::min<std::size_t>(text.size(), maxChars - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return TRUE;
}

const char* CException::what() const noexcept {
    try {
        // The text is kept in the exception so that the returned pointer outlives this call. It
        // stays valid until the next what() on the same object or the object's end, because each
        // call rebuilds the string.
        m_what = ErrorText();
    } catch (...) {
        // Building the text can itself throw, for instance when memory runs out, and what() is
        // noexcept, so an escaping exception would terminate the program.
        return "exception";
    }
    return m_what.c_str();
}

std::string COleException::ErrorText() const {
    // A description replaces the code entirely. Without one, E_POINTER reads "OLE error: E_POINTER
    // (0x80004003): invalid pointer".
    if (!m_description.empty())
        return m_description;
    return "OLE error: " + mfc::DescribeHResult(m_sc);
}

// Tests the dynamic type, so e must be the caught object itself, not a copy sliced to a base
// class. Exceptions without a case here, such as CUserException, CResourceException or
// std::bad_alloc, become E_UNEXPECTED.
SCODE COleException::Process(const std::exception& e) {
    if (const auto* ole = dynamic_cast<const COleException*>(&e))
        return ole->m_sc;
    if (dynamic_cast<const CMemoryException*>(&e))
        return E_OUTOFMEMORY;
    if (dynamic_cast<const CInvalidArgException*>(&e))
        return E_INVALIDARG;
    if (dynamic_cast<const CNotSupportedException*>(&e))
        return E_NOTIMPL;
    return E_UNEXPECTED;
}

std::string CResourceException::ErrorText() const {
    return "A required resource was unavailable.";
}
std::string CUserException::ErrorText() const {
    return "The operation was cancelled.";
}
std::string CMemoryException::ErrorText() const {
    return "Out of memory.";
}
std::string CNotSupportedException::ErrorText() const {
    return "The operation is not supported.";
}
std::string CInvalidArgException::ErrorText() const {
    return "An invalid argument was encountered.";
}

void AfxThrowOleException(SCODE sc) {
    // Thrown by value, so handlers catch by reference and have nothing to delete.
    throw COleException(sc);
}
void AfxThrowResourceException() {
    throw CResourceException();
}
void AfxThrowUserException() {
    throw CUserException();
}
void AfxThrowMemoryException() {
    throw CMemoryException();
}
void AfxThrowNotSupportedException() {
    throw CNotSupportedException();
}
void AfxThrowInvalidArgException() {
    throw CInvalidArgException();
}

namespace mfc {

namespace {

struct KnownCode {
    HRESULT code;
    const char* name;
    const char* meaning;
};

// Searched from the top, and the first match wins, so a second entry for the same code would never
// be reached. Order does not matter otherwise.
constexpr KnownCode kKnownCodes[] = {
    {S_OK, "S_OK", "success"},
    {S_FALSE, "S_FALSE", "success with a negative answer"},
    {E_NOTIMPL, "E_NOTIMPL", "not implemented"},
    {E_NOINTERFACE, "E_NOINTERFACE", "no such interface supported"},
    {E_POINTER, "E_POINTER", "invalid pointer"},
    {E_ABORT, "E_ABORT", "operation aborted"},
    {E_FAIL, "E_FAIL", "unspecified error"},
    {E_UNEXPECTED, "E_UNEXPECTED", "catastrophic failure"},
    {E_ACCESSDENIED, "E_ACCESSDENIED", "access denied"},
    {E_HANDLE, "E_HANDLE", "invalid handle"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY", "out of memory"},
    {E_INVALIDARG, "E_INVALIDARG", "invalid argument"},
    {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION", "class does not support aggregation"},
    {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE", "class not available"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG", "class not registered"},
    {CO_E_NOTINITIALIZED, "CO_E_NOTINITIALIZED", "COM not initialized"},
    {CO_E_CLASSSTRING, "CO_E_CLASSSTRING", "invalid class string"},
    {OLE_E_NOTRUNNING, "OLE_E_NOTRUNNING", "object not running"},
    {DISP_E_UNKNOWNINTERFACE, "DISP_E_UNKNOWNINTERFACE", "unknown interface"},
    {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND", "member not found"},
    {DISP_E_PARAMNOTFOUND, "DISP_E_PARAMNOTFOUND", "parameter not found"},
    {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH", "type mismatch"},
    {DISP_E_UNKNOWNNAME, "DISP_E_UNKNOWNNAME", "unknown name"},
    {DISP_E_BADVARTYPE, "DISP_E_BADVARTYPE", "bad variable type"},
    {DISP_E_EXCEPTION, "DISP_E_EXCEPTION", "exception occurred"},
    {DISP_E_OVERFLOW, "DISP_E_OVERFLOW", "out of present range"},
    {DISP_E_BADINDEX, "DISP_E_BADINDEX", "invalid index"},
    {DISP_E_BADPARAMCOUNT, "DISP_E_BADPARAMCOUNT", "invalid number of parameters"},
    {STG_E_INVALIDFUNCTION, "STG_E_INVALIDFUNCTION", "invalid function"},
    {STG_E_INVALIDPOINTER, "STG_E_INVALIDPOINTER", "invalid pointer"},
    {STG_E_MEDIUMFULL, "STG_E_MEDIUMFULL", "not enough space"},
    {STG_E_INVALIDPARAMETER, "STG_E_INVALIDPARAMETER", "invalid parameter"},
    {STG_E_INVALIDFLAG, "STG_E_INVALIDFLAG", "invalid flag"},
};

} // namespace

std::string DescribeHResult(HRESULT hr) {
    char hex[16];
    // The cast gives %X the unsigned type it expects and prints failure codes as 8 digits; "0x",
    // the digits and the terminator take 11 of the 16 bytes.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(hr));
    for (const KnownCode& known : kKnownCodes) {
        if (known.code == hr)
            return std::string(known.name) + " (" + hex + "): " + known.meaning;
    }
    // For a code outside the table the sign bit decides the wording: 0x80001234 gives "0x80001234:
    // error" and 2 gives "0x00000002: success".
    return std::string(hex) + (FAILED(hr) ? ": error" : ": success");
}

} // namespace mfc
