#pragma once
// The calling thread's last-error code, as Win32 functions leave it on failure.

#include "platform/com/WinTypes.h"

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;

DWORD GetLastError();
void SetLastError(DWORD dwErrCode);
