#pragma once
// Window handles of the window model. An HWND is a checked id into the model's
// window table (slot index and generation packed into the pointer's bits); it is
// never dereferenced, and a handle of a destroyed window no longer resolves.

#include "platform/com/WinTypes.h"

struct HWND__;
using HWND = HWND__*;

inline HWND const HWND_TOP = nullptr;
inline HWND const HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
