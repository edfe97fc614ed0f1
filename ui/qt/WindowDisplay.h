#pragma once
// The window display that `tagprops edit` opens (app/WindowDisplay.h's
// CreateWindowDisplay), and whether a screen can be reached at all, asked
// before Qt is started (Qt aborts the process when its platform cannot connect).

#include <functional>
#include <string>

namespace tagprops::qt {

class QtDisplay;

// Why no screen can be reached; empty when one can. QT_QPA_PLATFORM names the
// platform when set; otherwise the X display of DISPLAY must accept connections.
std::string WhyNoScreen();

// Called with each display CreateWindowDisplay makes, before the sheet opens:
// tests, screenshots and benchmarks give it their steps there. Empty: none.
void SetWindowDisplaySetup(std::function<void(QtDisplay&)> setup);

} // namespace tagprops::qt
