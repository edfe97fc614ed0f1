/*
 * Copies the text between ampersands unchanged and replaces each reference it recognizes with
 * UTF-8. Numeric references are computed and names looked up in a sorted table; both end in
 * appendUtf8. An ampersand that starts no reference is written as it stands, so no input is an
 * error. Output is not scanned again: "&amp;lt;" becomes "&lt;".
 */
#include "host/tree/EntityDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tp::tree {
namespace {

struct Entity {
    const char* name; // without ";"
    char32_t codePoint;
    char32_t secondCodePoint; // 0 when the name stands for one character
    bool withoutSemicolon;    // browsers also accept it without ";"
};

// Every named reference of HTML, generated from the standard's table.
constexpr Entity kEntities[] = {
#include "host/tree/NamedCharacterReferences.inc"
};

// The longest name ("CounterClockwiseContourIntegral").
constexpr std::size_t kLongestName = 31;

// The binary search needs the table in byte order of its names, and case counts. lower_bound gives
// the first entry not less than the name, hence the check for equality.
const Entity* findEntity(std::string_view name) {
    const auto it =
        std::lower_bound(std::begin(kEntities), std::end(kEntities), name,
                         [](const Entity& e, std::string_view n) { return std::string_view(e.name) < n; });
    if (it == std::end(kEntities) || std::string_view(it->name) != name) {
        return nullptr;
    }
    return it;
}

inline bool isAlnum(char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

// Windows-1252 meanings that browsers give to references in 0x80..0x9F.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    // Zero, surrogates and values past the Unicode range have no valid encoding here. As an
    // example of the three-byte form, 0x20AC becomes E2 82 AC.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string decodeCharacterReferences(std::string_view text, bool inAttribute) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        // From here i stands just behind the ampersand. The paths that decode nothing leave it
        // there, so the next round copies what follows as ordinary text.
        i = amp + 1;
        if (i < text.size() && text[i] == '#') {
            std::size_t j = i + 1;
            const bool hex = j < text.size() && (text[j] | 0x20) == 'x';
            if (hex) {
                ++j;
            }
            const std::size_t digitsStart = j;
            std::uint64_t value = 0;
            while (j < text.size()) {
                const char c = text[j];
                int digit = -1;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
                    digit = (c | 0x20) - 'a' + 10;
                }
                if (digit < 0) {
                    break;
                }
                // Capping at 0x110000, one past the last code point, keeps a long run of digits
                // from wrapping round to a valid character; it ends as U+FFFD.
                value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + digit, 0x110000);
                ++j;
            }
            // "&#;" and "&#x;" have no digits and stay as written.
            if (j == digitsStart) {
                out.push_back('&');
                continue;
            }
            if (j < text.size() && text[j] == ';') {
                ++j;
            }
            auto cp = static_cast<char32_t>(value);
            // "&#128;" gives kC1[0], the euro sign 0x20AC, instead of a control character.
            if (cp >= 0x80 && cp <= 0x9F) {
                cp = kC1[cp - 0x80];
            }
            appendUtf8(out, cp);
            i = j;
            continue;
        }
        std::size_t j = i;
        // The length cap also bounds the table lookups for one ampersand, however long the run of
        // letters.
        while (j < text.size() && isAlnum(text[j]) && j - i < kLongestName) {
            ++j;
        }
        // Longest name first: "&notit;" is "¬it;" in browsers.
        bool decoded = false;
        for (std::size_t end = j; end > i; --end) {
            const Entity* e = findEntity(text.substr(i, end - i));
            if (e == nullptr) {
                continue;
            }
            const bool semicolon = end < text.size() && text[end] == ';';
            if (!semicolon) {
                if (!e->withoutSemicolon) {
                    // This name needs its ";", but a shorter prefix may be one that does not.
                    continue;
                }
                const bool followedByNameChar = end < text.size() && (isAlnum(text[end]) || text[end] == '=');
                if (inAttribute && followedByNameChar) {
                    break;
                }
            }
            appendUtf8(out, e->codePoint);
            if (e->secondCodePoint != 0) {
                appendUtf8(out, e->secondCodePoint);
            }
            // A ";" is consumed only when it directly follows the matched name; the letters after
            // a shorter match are copied as text.
            i = semicolon ? end + 1 : end;
            decoded = true;
            break;
        }
        if (!decoded) {
            out.push_back('&');
        }
    }
    return out;
}

} // namespace tp::tree
