#pragma once
// ASCII character tests, case folding and case-insensitive comparison: the one
// home of these helpers. Bytes outside ASCII compare as they are, whatever the
// locale, so tag names, attribute names and keywords compare the same way
// everywhere.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tp::ascii {

// The blanks of HTML and CSS: space, tab, line feed, carriage return, form feed.
constexpr bool IsHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Space or tab: the blanks inside one line.
constexpr bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool IsAlpha(char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

template <class Char> constexpr Char ToLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template <class Char> constexpr Char ToUpper(Char c) {
    return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c;
}

template <class Char>
constexpr bool EqualsNoCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](Char x, Char y) { return ToLower(x) == ToLower(y); });
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    return EqualsNoCase<char>(a, b);
}

constexpr bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    return EqualsNoCase<char16_t>(a, b);
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// -1, 0 or 1 as a sorts before, with or after b, ignoring case; bytes compare
// unsigned.
constexpr int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(ToLower(a[i]));
        const auto y = static_cast<unsigned char>(ToLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

inline std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = ToLower(c);
    return out;
}

inline std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = ToUpper(c);
    return out;
}

// s without the leading and trailing characters of which blank(c) is true.
template <class Blank> constexpr std::string_view Trim(std::string_view s, Blank blank) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// s without its leading and trailing HTML blanks.
constexpr std::string_view TrimHtmlSpace(std::string_view s) {
    return Trim(s, IsHtmlSpace);
}

} // namespace tp::ascii
