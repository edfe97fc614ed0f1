#pragma once
// Everything of the COM stand-ins in one include.

#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Guid.h"
#include "platform/com/Stream.h"
#include "platform/com/Unknown.h"
#include "platform/com/Utf.h"
#include "platform/com/Variant.h"
#include "platform/com/WinTypes.h"
