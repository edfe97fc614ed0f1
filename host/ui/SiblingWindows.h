#pragma once
// Helpers for the windows a control adds beside itself in its parent when it
// is attached: a spin button, a browse button, a unit list.

#include "platform/com/WinTypes.h"

class CWnd;

namespace tp::ui {

// The highest control id at or below 32767 that no child of pParent uses,
// searching downward; 1 when every id down to 2 is taken.
UINT FindFreeControlId(const CWnd* pParent);

// The window's rectangle in the client coordinates of its parent.
RECT RectInParent(const CWnd& wnd);

// Puts the sibling right after the control in z-order, so that it follows the
// control in tab order.
void PlaceAfter(CWnd& sibling, const CWnd& control);

} // namespace tp::ui
