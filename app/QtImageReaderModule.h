#pragma once
// Image sizes through the Qt image reader module (ui/qt/module), loaded when a
// page first needs one: the program starts without Qt's GUI libraries. Should
// the module be missing, a note says so once and the design view's own PNG,
// GIF and JPEG readers serve instead.

namespace tagprops::app {

// Makes the design view read image sizes through the module.
void InstallQtImageReaderModule();

} // namespace tagprops::app
