#pragma once
// The string-table lookups the page framework and the bound controls share.

#include "platform/mfc/CString.h"
#include "platform/mfc/ResourceModule.h"

namespace tp::framework {

// The id of no string: a control bound to no attribute, a refusal without a message.
inline constexpr UINT kNoId = static_cast<UINT>(-1);

// A string of the current resource module. A missing one raises
// CResourceException: it is a fault of the build, not of the page.
inline CString LoadStringOrThrow(UINT id) {
    return CString(mfc::AfxLoadStringOrThrow(id));
}

} // namespace tp::framework
