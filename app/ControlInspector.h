#pragma once
// Reads the controls of a dialog window from the window model as a user sees
// them: kind, label (as scripts name it), value, items, check state, enabled,
// visible.

#include "app/SheetState.h"
#include "platform/mfc/WndHandle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagprops::app {

// The script's kind of a window: edit, combo, check, radio, button, static,
// list or grid; empty for windows that are not controls a user works with.
std::string ControlKind(HWND hWnd);

// Every control of a dialog, in z-order (which is the tab order).
std::vector<ControlState> DescribeControls(HWND dialog);
// Visibility is the control's on its dialog (a page on an inactive tab is hidden as a whole).
ControlState DescribeControl(HWND hWnd, HWND dialog);

} // namespace tagprops::app
