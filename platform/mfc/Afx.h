#pragma once
// The MFC stand-ins for strings, collections, run-time classes and exceptions in
// one include, with the diagnostic macros.

#include "platform/com/WinTypes.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Object.h"

#include <cassert>

#ifndef ASSERT
#define ASSERT(expr) assert(expr)
#endif
#ifndef VERIFY
#ifdef NDEBUG
#define VERIFY(expr) ((void)(expr))
#else
#define VERIFY(expr) assert(expr)
#endif
#endif
#ifndef ASSERT_VALID
#define ASSERT_VALID(p) assert((p) != nullptr)
#endif
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif
