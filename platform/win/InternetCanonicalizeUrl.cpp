/*
 * Turns a URL or relative reference into canonical text for the exported function at the end.
 * Canonicalize runs the helpers in a fixed order: checks of the raw text, percent-encoding,
 * parsing, authority checks, path normalization, printing and optional decoding. Encoding must
 * precede parsing because uriparser refuses raw blanks and non-ASCII bytes. The escape check must
 * precede encoding because EncodeUnsafe passes '%' through unchanged. A refused step gives an
 * empty optional, which the caller sees as ERROR_INTERNET_INVALID_URL.
 */
#include "platform/win/WinError.h"
#include "platform/win/WinInet.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <uriparser/Uri.h>

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexDigit has accepted; anything else falls through to the last line
// and yields a meaningless number.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

bool HasControlCharacter(std::string_view url) {
    // Read as unsigned, since a signed char would make bytes from 0x80 up negative and count them
    // as controls.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

bool HasBadPercentEscape(std::string_view url) {
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%')
            continue;
        // Both digits must exist before they are read: in "a%4" i is 1 and the size 3, so 3 >= 3
        // refuses it without touching url[3].
        if (i + 2 >= url.size() || !IsHexDigit(url[i + 1]) || !IsHexDigit(url[i + 2]))
            return true;
        i += 2;
    }
    return false;
}

// Where the authority of "scheme://authority/..." ends, or npos when the URL has
// none. Brackets inside it belong to an IPv6 host and stay as they are.
std::pair<size_t, size_t> AuthoritySpan(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {std::string_view::npos, std::string_view::npos};
    // A colon only ends a scheme when legal scheme characters precede it; in "dir/a:b" the slash
    // fails the test, so the text counts as having no authority.
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!schemeChar)
            return {std::string_view::npos, std::string_view::npos};
    }
    if (url.substr(colon + 1, 2) != "//")
        return {std::string_view::npos, std::string_view::npos};
    size_t begin = colon + 3;
    size_t end = url.find_first_of("/?#", begin);
    return {begin, end == std::string_view::npos ? url.size() : end};
}

// Percent-encodes what a browser would encode before resolving: blanks,
// non-ASCII bytes and the characters that may not appear raw in a URL.
std::string EncodeUnsafe(std::string_view url, bool spacesOnly) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto [authBegin, authEnd] = AuthoritySpan(url);
    std::string out;
    out.reserve(url.size() + 16);
    bool seenFragment = false;
    for (size_t i = 0; i < url.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool inAuthority = authBegin != std::string_view::npos && i >= authBegin && i < authEnd;
        bool encode = false;
        if (c == ' ') {
            encode = true;
        } else if (!spacesOnly) {
            if (c >= 0x80)
                encode = true;
            else if (std::strchr("\"<>\\^`{|}", c) != nullptr)
                encode = true;
            else if ((c == '[' || c == ']') && !inAuthority)
                encode = true;
            else if (c == '#' && seenFragment)
                encode = true;
        }
        // Set after the decision above, so the first '#' stays a delimiter and later ones are
        // encoded: "a#b#c" becomes "a#b%23c".
        if (c == '#' && !inAuthority)
            seenFragment = true;
        if (!encode) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

// The view points into the text that was parsed and is valid only while that text lives. An absent
// component and an empty one both come back empty.
std::string_view RangeText(const UriTextRangeA& range) {
    if (!range.first || !range.afterLast)
        return {};
    return {range.first, static_cast<size_t>(range.afterLast - range.first)};
}

// Decodes in a single pass, so "%2541" gives "%41" and not "A". An incomplete or non-hex escape is
// copied as it stands.
std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A registered host name as a browser accepts it: no blanks, controls or the
// characters that end or split a host, once its escapes are decoded.
bool IsAcceptableRegisteredHost(std::string_view host) {
    // Decoding first catches forbidden characters in escaped form, including a blank that
    // EncodeUnsafe has just turned into %20.
    std::string decoded = PercentDecode(host);
    for (unsigned char c : decoded) {
        if (c <= 0x20 || c == 0x7F)
            return false;
        if (std::strchr("#%/:<>?@[\\]^|", c) != nullptr)
            return false;
    }
    return true;
}

bool IsSpecialScheme(std::string_view scheme) {
    static constexpr std::string_view kSchemes[] = {"http", "https", "ftp", "ws", "wss"};
    for (std::string_view s : kSchemes) {
        if (s.size() != scheme.size())
            continue;
        bool same = true;
        // Setting bit 0x20 lowers ASCII letters, and the table holds only lowercase letters, so
        // "HTTP" matches "http".
        for (size_t i = 0; i < s.size() && same; ++i)
            same = (scheme[i] | 0x20) == s[i];
        if (same)
            return true;
    }
    return false;
}

bool HasAcceptableAuthority(const UriUriA& uri) {
    std::string_view port = RangeText(uri.portText);
    if (!port.empty()) {
        // Five digits at most keep value below 100000, so the sum cannot overflow before the range
        // test; "99999" gets that far and is refused there.
        if (port.size() > 5)
            return false;
        unsigned long value = 0;
        for (char c : port) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<unsigned long>(c - '0');
        }
        if (value > 65535)
            return false;
    }
    bool isIpHost = uri.hostData.ip4 || uri.hostData.ip6 || uri.hostData.ipFuture.first;
    std::string_view host = RangeText(uri.hostText);
    if (!isIpHost && !IsAcceptableRegisteredHost(host))
        return false;
    // http://, https://, ftp:// need a host; file:/// and others may have none.
    if (host.empty() && !isIpHost && IsSpecialScheme(RangeText(uri.scheme)))
        return false;
    return true;
}

// Owns the uriparser structure and frees its members once, only after a successful parse. Copying
// is deleted because two owners would free the same members.
class ParsedUri {
public:
    ParsedUri() { std::memset(&m_uri, 0, sizeof m_uri); }
    ~ParsedUri() {
        if (m_parsed)
            uriFreeUriMembersA(&m_uri);
    }
    ParsedUri(const ParsedUri&) = delete;
    ParsedUri& operator=(const ParsedUri&) = delete;

    // The parsed ranges point into text, so the string must outlive this object; Canonicalize
    // declares encoded before parsed for that reason.
    bool Parse(const std::string& text) {
        const char* errorPos = nullptr;
        m_parsed = uriParseSingleUriA(&m_uri, text.c_str(), &errorPos) == URI_SUCCESS;
        return m_parsed;
    }
    UriUriA& Get() { return m_uri; }

private:
    UriUriA m_uri;
    bool m_parsed = false;
};

std::optional<std::string> Canonicalize(std::string_view url, DWORD flags) {
    if (HasControlCharacter(url) || HasBadPercentEscape(url))
        return std::nullopt;
    std::string encoded =
        (flags & ICU_NO_ENCODE) ? std::string(url) : EncodeUnsafe(url, (flags & ICU_ENCODE_SPACES_ONLY) != 0);
    if (encoded.empty())
        return encoded;
    ParsedUri parsed;
    if (!parsed.Parse(encoded))
        return std::nullopt;
    UriUriA& uri = parsed.Get();
    bool hasAuthority = uri.hostText.first != nullptr || uri.hostData.ip4 || uri.hostData.ip6 ||
                        uri.hostData.ipFuture.first != nullptr;
    if (hasAuthority && !HasAcceptableAuthority(uri))
        return std::nullopt;
    if (!(flags & ICU_NO_META) && uriNormalizeSyntaxExA(&uri, URI_NORMALIZE_PATH) != URI_SUCCESS)
        return std::nullopt;
    int required = 0;
    if (uriToStringCharsRequiredA(&uri, &required) != URI_SUCCESS)
        return std::nullopt;
    // The required count leaves out the terminating NUL, hence the extra character here and in the
    // size passed to uriToStringA.
    std::string out(static_cast<size_t>(required) + 1, '\0');
    int written = 0;
    if (uriToStringA(out.data(), &uri, required + 1, &written) != URI_SUCCESS)
        return std::nullopt;
    out.resize(std::strlen(out.c_str()));
    // Decoding comes last so that an escaped delimiter such as %2F cannot change how the URL was
    // split or its path normalized.
    if (flags & ICU_DECODE)
        out = PercentDecode(out);
    return out;
}

} // namespace

BOOL InternetCanonicalizeUrlA(LPCSTR lpszUrl, LPSTR lpszBuffer, DWORD* lpdwBufferLength, DWORD dwFlags) {
    if (!lpszUrl || !lpdwBufferLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::optional<std::string> canonical = Canonicalize(lpszUrl, dwFlags);
    if (!canonical) {
        SetLastError(ERROR_INTERNET_INVALID_URL);
        return FALSE;
    }
    DWORD needed = static_cast<DWORD>(canonical->size());
    // The room must include the NUL but the reported length does not: a 10-character result needs
    // a buffer of 11 and reports 10, so a caller that retries must add one.
    if (!lpszBuffer || *lpdwBufferLength < needed + 1) {
        *lpdwBufferLength = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpszBuffer, canonical->c_str(), needed + 1);
    *lpdwBufferLength = needed;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
