#pragma once
// Ids for the windows a control adds to its dialog at run time.

#include "platform/com/WinTypes.h"

class CWnd;

namespace tp::widgets {
// The highest control id at or below 32767 that no child of pParent uses,
// searching downward; 1 when every id down to 2 is taken.
UINT FindFreeControlId(const CWnd* pParent);
} // namespace tp::widgets
