#pragma once
// The seam through which `tagprops edit` gets a display that shows the sheet
// in a window. The window display library (tp_qt, ui/qt/WindowDisplay.cpp)
// defines this function; the program then links it and calls it
// (TAGPROPS_HAVE_WINDOW_DISPLAY, see app/CMakeLists.txt).

#include "platform/mfc/Display.h"

#include <memory>
#include <string>

namespace tagprops::app {

// A display that shows the window model on the screen and feeds a person's
// input back; null with the reason set when no screen can be reached.
std::unique_ptr<mfc::Display> CreateWindowDisplay(std::string& reason);

} // namespace tagprops::app
