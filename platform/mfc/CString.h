#pragma once
// CString: a narrow string whose bytes are UTF-8 (UTF-8 plays the role of the
// ANSI code page). Positions and lengths count bytes. Upper/lower case and the
// no-case comparison fold ASCII letters only and leave other bytes intact.
// Out-of-range positions are clamped as MFC does; GetAt/SetAt outside the string
// raise CInvalidArgException instead of reading or writing past the end.

#include "platform/com/WinTypes.h"

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

using BSTR = OLECHAR*;

#if defined(__GNUC__)
#define TP_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TP_PRINTF_FORMAT(fmt, args)
#endif

class CString {
public:
    CString() = default;
    CString(const char* text) : m_s(text ? text : "") {}
    CString(const char* text, int length);
    CString(std::string_view text) : m_s(text) {}
    CString(const std::string& text) : m_s(text) {}
    CString(std::string&& text) : m_s(std::move(text)) {}
    explicit CString(char ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<std::size_t>(repeat) : 0, ch) {}
    // From UTF-16 (a BSTR or any NUL-terminated wide string); null gives "".
    CString(const OLECHAR* text);
    CString(const OLECHAR* text, int length);

    CString& operator=(const char* text) {
        m_s = text ? text : "";
        return *this;
    }
    CString& operator=(std::string_view text) {
        m_s = text;
        return *this;
    }
    CString& operator=(const std::string& text) {
        m_s = text;
        return *this;
    }
    CString& operator=(char ch) {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator=(const OLECHAR* text) { return *this = CString(text); }

    // --- Access ---------------------------------------------------------------
    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    std::string_view View() const { return m_s; }
    const std::string& Str() const { return m_s; }
    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    // --- Concatenation --------------------------------------------------------
    CString& operator+=(const CString& other) {
        m_s += other.m_s;
        return *this;
    }
    CString& operator+=(const char* text) {
        if (text)
            m_s += text;
        return *this;
    }
    CString& operator+=(char ch) {
        m_s += ch;
        return *this;
    }
    CString& operator+=(std::string_view text) {
        m_s += text;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a) += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(const CString& a, char b) { return CString(a) += b; }
    friend CString operator+(char a, const CString& b) { return CString(a) += b; }

    // --- Comparison -----------------------------------------------------------
    // Byte-wise: <0, 0 or >0.
    int Compare(LPCTSTR other) const;
    // ASCII letters folded.
    int CompareNoCase(LPCTSTR other) const;
    // By the current C locale's collation (byte-wise in the "C" locale).
    int Collate(LPCTSTR other) const;
    int CollateNoCase(LPCTSTR other) const;

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator==(const CString& a, char b) { return a.m_s.size() == 1 && a.m_s[0] == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) {
        return a.m_s.compare(b ? b : "") <=> 0;
    }

    // --- Formatting -----------------------------------------------------------
    // printf-style; pass CString arguments as (LPCTSTR)s.
    void Format(LPCTSTR format, ...) TP_PRINTF_FORMAT(2, 3);
    // The format is the string-table entry `formatId`.
    void Format(UINT formatId, ...);
    void AppendFormat(LPCTSTR format, ...) TP_PRINTF_FORMAT(2, 3);
    void FormatV(LPCTSTR format, std::va_list args);
    void AppendFormatV(LPCTSTR format, std::va_list args);
    // Loads string-table entry `id` of the current resource module; FALSE (and
    // the string unchanged) when there is none.
    BOOL LoadString(UINT id);

    // --- Case and trimming ----------------------------------------------------
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    // Without arguments: blanks, tabs, line breaks, vertical tabs and form feeds.
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(LPCTSTR targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(LPCTSTR targets);

    // --- Substrings -----------------------------------------------------------
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    // The leading run of characters that are (are not) in `chars`.
    CString SpanIncluding(LPCTSTR chars) const;
    CString SpanExcluding(LPCTSTR chars) const;

    // --- Searching (-1 when absent) -------------------------------------------
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR chars) const;

    // --- Editing (results are counts or the new length) -----------------------
    int Replace(char oldChar, char newChar);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    // --- Buffer access --------------------------------------------------------
    // A writable buffer of at least minLength characters plus a terminator;
    // call ReleaseBuffer before any other member.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    // newLength -1: up to the first NUL in the buffer.
    void ReleaseBuffer(int newLength = -1);

    // --- Wide strings ---------------------------------------------------------
    // A new BSTR (UTF-16) for the caller to free.
    [[nodiscard]] BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* target) const;

private:
    std::string m_s;
};

template <> struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept {
        return std::hash<std::string_view>()(s.View());
    }
};
