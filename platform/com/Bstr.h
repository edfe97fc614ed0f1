#pragma once
// BSTR: a length-prefixed, NUL-terminated UTF-16 string allocated by SysAllocString*.
// A null BSTR is the empty string. CComBSTR owns one.

#include "platform/com/WinTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

using BSTR = OLECHAR*;
using LPBSTR = BSTR*;

BSTR SysAllocString(const OLECHAR* text);
// Copies `length` characters of `text`, or leaves them zero when text is null.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// `length` bytes; the string then holds length / 2 characters.
BSTR SysAllocStringByteLen(const char* bytes, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
// Replaces *target with a copy of text; FALSE (and *target unchanged) when out of memory.
BOOL SysReAllocString(BSTR* target, const OLECHAR* text);

namespace com {

// A new BSTR holding the UTF-16 form of UTF-8 text (see Utf.h); never null.
BSTR AllocBstr(std::string_view utf8);
BSTR AllocBstr(std::u16string_view utf16);
// The characters of a BSTR (empty for null).
std::u16string_view BstrView(BSTR text);
// The UTF-8 form of a BSTR.
std::string BstrToUtf8(BSTR text);
// BSTRs allocated and not yet freed, to check for leaks in tests.
long LiveBstrCount();

} // namespace com

// Owns one BSTR (or none).
class CComBSTR {
public:
    CComBSTR() = default;
    CComBSTR(std::nullptr_t) {}
    explicit CComBSTR(const OLECHAR* text) : m_str(text ? SysAllocString(text) : nullptr) {}
    explicit CComBSTR(std::u16string_view text) : m_str(com::AllocBstr(text)) {}
    // From UTF-8 text.
    explicit CComBSTR(const char* text) : m_str(text ? com::AllocBstr(std::string_view(text)) : nullptr) {}
    explicit CComBSTR(std::string_view text) : m_str(com::AllocBstr(text)) {}
    CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}
    CComBSTR(CComBSTR&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}
    ~CComBSTR() { SysFreeString(m_str); }

    CComBSTR& operator=(const CComBSTR& other) {
        if (this != std::addressof(other))
            Attach(other.Copy());
        return *this;
    }
    CComBSTR& operator=(CComBSTR&& other) noexcept {
        if (this != std::addressof(other))
            Attach(std::exchange(other.m_str, nullptr));
        return *this;
    }
    CComBSTR& operator=(const OLECHAR* text) {
        Attach(text ? SysAllocString(text) : nullptr);
        return *this;
    }
    CComBSTR& operator=(const char* text) {
        Attach(text ? com::AllocBstr(std::string_view(text)) : nullptr);
        return *this;
    }

    operator BSTR() const { return m_str; }
    BSTR Get() const { return m_str; }
    // For out parameters: frees the current string first so that it cannot leak.
    BSTR* operator&() {
        Empty();
        return &m_str;
    }
    bool operator!() const { return m_str == nullptr; }

    UINT Length() const { return SysStringLen(m_str); }
    UINT ByteLength() const { return SysStringByteLen(m_str); }
    std::u16string_view View() const { return com::BstrView(m_str); }
    std::string ToUtf8() const { return com::BstrToUtf8(m_str); }

    void Empty() {
        SysFreeString(m_str);
        m_str = nullptr;
    }
    // Adopts a BSTR the caller owned; frees the current one.
    void Attach(BSTR text) {
        if (text == m_str)
            return;
        SysFreeString(m_str);
        m_str = text;
    }
    // Gives the BSTR to the caller, who must free it.
    [[nodiscard]] BSTR Detach() { return std::exchange(m_str, nullptr); }
    // A new copy for the caller to free (null when empty).
    [[nodiscard]] BSTR Copy() const { return m_str ? SysAllocStringLen(m_str, Length()) : nullptr; }
    HRESULT CopyTo(BSTR* target) const {
        if (!target)
            return E_POINTER;
        *target = Copy();
        return S_OK;
    }

    CComBSTR& Append(std::u16string_view text);
    CComBSTR& Append(std::string_view utf8);
    CComBSTR& operator+=(const CComBSTR& other) { return Append(other.View()); }

    // Content comparison; null and empty are equal.
    friend bool operator==(const CComBSTR& a, const CComBSTR& b) { return a.View() == b.View(); }
    friend bool operator==(const CComBSTR& a, const OLECHAR* b) {
        return a.View() == (b ? std::u16string_view(b) : std::u16string_view());
    }

private:
    BSTR m_str = nullptr;
};
