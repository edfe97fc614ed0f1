#pragma once
// The seam through which `tagprops edit` gets a display that shows the sheet
// in a window. A window display library defines this function and sets the
// property TAGPROPS_PROVIDES_WINDOW_DISPLAY on its target (tp_qt); the program
// then links it and calls the function (TAGPROPS_HAVE_WINDOW_DISPLAY).

#include "platform/mfc/Display.h"

#include <memory>
#include <string>

namespace tagprops::app {

// A display that shows the window model on the screen and feeds a person's
// input back; null with the reason set when no screen can be reached.
std::unique_ptr<mfc::Display> CreateWindowDisplay(std::string& reason);

} // namespace tagprops::app
