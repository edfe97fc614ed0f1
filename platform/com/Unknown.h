#pragma once
// Reference-counted interfaces, their smart pointers and the base for implementing
// them, in one include.

#include "platform/com/CComPtr.h"
#include "platform/com/ComObject.h"
#include "platform/com/IUnknown.h"
