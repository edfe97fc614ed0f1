#pragma once
// What a screen reader announces for the controls of a dialog or page: each
// control is named by the static text its mnemonic comes from (without '&'),
// that label is its buddy, and a control inside a group box is described by the
// group's title (group boxes name themselves).

#include "platform/mfc/WndForward.h"

namespace tagprops::qt {

class WindowMirror;

void NameControls(const WindowMirror& mirror, HWND container);

} // namespace tagprops::qt
