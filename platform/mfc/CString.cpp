/*
 * Implements the string operations over one std::string, m_s, that holds UTF-8. Wide text is
 * converted on the way in and a BSTR is made on the way out. Positions, counts and lengths are
 * therefore bytes, and a non-ASCII character takes more than one. SafeView lets null text count as
 * empty, and the slicing and inserting methods clamp positions that are out of range, while GetAt
 * and SetAt throw. Trimming and case methods edit in place and return the string itself so that
 * calls can be chained.
 */
#include "platform/mfc/CString.h"

#include "platform/com/Bstr.h"
#include "platform/com/Utf.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// ASCII whitespace only; a Unicode space such as U+00A0 is not trimmed.
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

// Reduces a comparison result of any size to -1, 0 or 1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Building a string_view from a null pointer is undefined, so null becomes an empty view here.
std::string_view SafeView(LPCTSTR text) {
    return text ? std::string_view(text) : std::string_view();
}

// Formats in two passes: the first only measures, the second writes into a string of that size. A
// null format, a formatting error or empty output all give an empty string. args is used up, so
// the caller may only call va_end on it afterwards.
std::string Vformat(LPCTSTR format, std::va_list args) {
    if (!format)
        return {};
    // The measuring pass consumes its list, so it works on a copy and leaves args for the second
    // pass.
    std::va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0)
        return {};
    std::string out(static_cast<std::size_t>(needed), '\0');
    // needed leaves out the terminator, and the extra byte lets vsnprintf put it where the string
    // keeps its own. For "%d-%d" with 10 and 20, needed is 5 and the size passed is 6.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

} // namespace

// Copies exactly length bytes, including any zero bytes among them, so text must have that many
// readable.
CString::CString(const char* text, int length) {
    if (!text || length <= 0)
        return;
    m_s.assign(text, static_cast<std::size_t>(length));
}

CString::CString(const OLECHAR* text) {
    if (!text)
        return;
    m_s = com::Utf16ToUtf8(std::u16string_view(text));
}

// length counts UTF-16 units, not resulting bytes: one unit holding U+00E9 becomes two bytes in
// m_s.
CString::CString(const OLECHAR* text, int length) {
    if (!text || length <= 0)
        return;
    m_s = com::Utf16ToUtf8(std::u16string_view(text, static_cast<std::size_t>(length)));
}

char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    return m_s[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_s[static_cast<std::size_t>(index)] = ch;
}

int CString::Compare(LPCTSTR other) const {
    return Sign(View().compare(SafeView(other)));
}

int CString::CompareNoCase(LPCTSTR other) const {
    return tp::ascii::CompareNoCase(View(), SafeView(other));
}

// Orders by the current C locale through strcoll, which stops at the first zero byte, unlike
// Compare.
int CString::Collate(LPCTSTR other) const {
    return Sign(std::strcoll(m_s.c_str(), other ? other : ""));
}

// Lowers copies, so neither operand changes.
int CString::CollateNoCase(LPCTSTR other) const {
    CString a(*this);
    CString b(other);
    return a.MakeLower().Collate(b.MakeLower());
}

// Arguments reach vsnprintf as they are, so %s needs a const char*; cast a CString argument to
// LPCTSTR.
void CString::Format(LPCTSTR format, ...) {
    std::va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::Format(UINT formatId, ...) {
    CString format;
    // Throws before this string is touched, so a missing resource leaves the old text in place.
    if (!format.LoadString(formatId))
        AfxThrowResourceException();
    std::va_list args;
    va_start(args, formatId);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(LPCTSTR format, ...) {
    std::va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

// The result is complete before m_s is replaced, so the arguments may point into this string, as
// in s.Format("%s!", static_cast<LPCTSTR>(s)).
void CString::FormatV(LPCTSTR format, std::va_list args) {
    m_s = Vformat(format, args);
}

void CString::AppendFormatV(LPCTSTR format, std::va_list args) {
    m_s += Vformat(format, args);
}

// A CResourceException becomes FALSE and leaves the text as it was; other exceptions pass through
// to the caller.
BOOL CString::LoadString(UINT id) {
    try {
        m_s = mfc::AfxLoadStringOrThrow(id);
        return TRUE;
    } catch (const CResourceException&) {
        return FALSE;
    }
}

CString& CString::MakeUpper() {
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), tp::ascii::ToUpper<char>);
    return *this;
}

CString& CString::MakeLower() {
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), tp::ascii::ToLower<char>);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

// Trimming the right end first leaves fewer bytes for TrimLeft to move down.
CString& CString::Trim() {
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char target) {
    return TrimRight(target).TrimLeft(target);
}
CString& CString::Trim(LPCTSTR targets) {
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft() {
    // If every character is whitespace the search gives npos, which min turns into the full size,
    // so all of it is erased.
    m_s.erase(0, std::min(m_s.find_first_not_of(kWhitespace), m_s.size()));
    return *this;
}

CString& CString::TrimLeft(char target) {
    m_s.erase(0, std::min(m_s.find_first_not_of(target), m_s.size()));
    return *this;
}

CString& CString::TrimLeft(LPCTSTR targets) {
    const std::string_view set = SafeView(targets);
    if (set.empty())
        return *this;
    m_s.erase(0, std::min(m_s.find_first_not_of(set), m_s.size()));
    return *this;
}

CString& CString::TrimRight() {
    const std::size_t last = m_s.find_last_not_of(kWhitespace);
    // last is the final character to keep: for "ab  " it is 1 and the erase starts at 2. With
    // nothing to keep, the erase starts at 0.
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(char target) {
    const std::size_t last = m_s.find_last_not_of(target);
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(LPCTSTR targets) {
    const std::string_view set = SafeView(targets);
    if (set.empty())
        return *this;
    const std::size_t last = m_s.find_last_not_of(set);
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

// A negative count gives an empty string and one that is too large gives the whole.
CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const {
    // The full length is more than enough; the other overload cuts it to what remains after first.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Depends on first being clamped already, so the upper bound is never negative. On "hello",
    // Mid(3, 10) becomes 3 and 2 and gives "lo", while Mid(9, 2) becomes 5 and 0 and gives an
    // empty string.
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<std::size_t>(count)));
}

CString CString::SpanIncluding(LPCTSTR chars) const {
    // npos means all characters match, and substr then takes the whole string. An empty set
    // matches nothing and gives an empty result.
    const std::size_t end = m_s.find_first_not_of(SafeView(chars));
    return CString(m_s.substr(0, end));
}

CString CString::SpanExcluding(LPCTSTR chars) const {
    const std::string_view set = SafeView(chars);
    if (set.empty())
        return *this;
    return CString(m_s.substr(0, m_s.find_first_of(set)));
}

int CString::Find(char ch, int start) const {
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    const std::size_t at = m_s.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const {
    if (start < 0)
        start = 0;
    // start may equal the length here, unlike in the char overload, because empty text is found
    // there: on "abc", Find("", 3) returns 3.
    if (start > GetLength())
        return -1;
    const std::size_t at = m_s.find(SafeView(sub), static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const std::size_t at = m_s.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR chars) const {
    const std::string_view set = SafeView(chars);
    if (set.empty())
        return -1;
    const std::size_t at = m_s.find_first_of(set);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldChar, char newChar) {
    int count = 0;
    for (char& c : m_s) {
        if (c == oldChar) {
            c = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    const std::string old(SafeView(oldText));
    if (old.empty())
        return 0;
    // Copied: newText may point into this string.
    const std::string replacement(SafeView(newText));
    std::string out;
    int count = 0;
    std::size_t from = 0;
    // Each search resumes behind the last match in the old text, so replacements are not searched
    // again. Replacing "aa" with "a" in "aaa" matches once at 0, then copies the remaining "a",
    // giving "aa" and a count of 1.
    for (std::size_t at = m_s.find(old); at != std::string::npos; at = m_s.find(old, from)) {
        out.append(m_s, from, at - from);
        out += replacement;
        from = at + old.size();
        ++count;
    }
    if (count == 0)
        return 0;
    out.append(m_s, from, std::string::npos);
    m_s = std::move(out);
    return count;
}

int CString::Remove(char ch) {
    const auto before = m_s.size();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail,
    // whose length is the count returned.
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch) {
    // A negative index inserts at the front and one past the end appends.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
    index = std::clamp(index, 0, GetLength());
    // Copied so that text may point into this string, whose storage the insert can move.
    const std::string copy(SafeView(text));
    m_s.insert(static_cast<std::size_t>(index), copy);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // count is not reduced when a negative index is raised to 0: Delete(-1, 2) on "abc" removes
    // "ab". A count running past the end is cut by erase.
    if (index < 0)
        index = 0;
    if (count <= 0 || index >= GetLength())
        return GetLength();
    m_s.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

// Gives direct write access to at least minLength characters, not counting the terminator, and
// never shortens the text. Added space is filled with zero bytes and counts towards the length
// until ReleaseBuffer. The pointer is good only until a call that resizes or replaces the text.
LPTSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_s.resize(static_cast<std::size_t>(minLength));
    return m_s.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    m_s.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_s.data();
}

// A negative newLength takes the text up to the first zero byte: after GetBuffer(10) and writing
// "abc" with its terminator into an empty string, the length becomes 3. Otherwise the text is cut
// to newLength but never grown.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        m_s.resize(std::strlen(m_s.c_str()));
        return;
    }
    m_s.resize(std::min(static_cast<std::size_t>(newLength), m_s.size()));
}

// The caller owns the returned BSTR and releases it with SysFreeString.
BSTR CString::AllocSysString() const {
    return com::AllocBstr(View());
}

BSTR CString::SetSysString(BSTR* target) const {
    if (!target)
        return nullptr;
    // Allocated before the old BSTR is freed, so *target is still intact while the new one is
    // made. The value returned is the one stored in *target, not a second string to free.
    BSTR fresh = AllocSysString();
    SysFreeString(*target);
    *target = fresh;
    return fresh;
}
