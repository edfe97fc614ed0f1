#pragma once
// InternetCanonicalizeUrlA: checks a URL or relative reference and writes its
// canonical form. Accepts what a browser would resolve (relative references,
// blanks and non-ASCII characters, which are percent-encoded first, every
// well-formed absolute URL) and refuses the malformed: a bad percent escape,
// control characters, an invalid host or port. uriparser does the parsing.

#include "platform/com/WinTypes.h"

inline constexpr DWORD ICU_ESCAPE = 0x80000000;
inline constexpr DWORD ICU_NO_ENCODE = 0x20000000;
inline constexpr DWORD ICU_DECODE = 0x10000000;
inline constexpr DWORD ICU_NO_META = 0x08000000;
inline constexpr DWORD ICU_ENCODE_SPACES_ONLY = 0x04000000;
inline constexpr DWORD ICU_BROWSER_MODE = 0x02000000;
inline constexpr DWORD ICU_ENCODE_PERCENT = 0x00001000;

inline constexpr DWORD INTERNET_MAX_URL_LENGTH = 2084;

// On success the canonical URL and its terminating NUL are in lpszBuffer and
// *lpdwBufferLength is its length without the NUL. On failure it answers FALSE
// with GetLastError: ERROR_INTERNET_INVALID_URL for a malformed URL,
// ERROR_INSUFFICIENT_BUFFER (and the length needed, without the NUL, in
// *lpdwBufferLength) when the buffer is too small, ERROR_INVALID_PARAMETER for
// null arguments.
BOOL InternetCanonicalizeUrlA(LPCSTR lpszUrl, LPSTR lpszBuffer, DWORD* lpdwBufferLength, DWORD dwFlags);
