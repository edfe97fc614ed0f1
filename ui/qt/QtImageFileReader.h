#pragma once
// Image sizes read by Qt's image readers from the file's header, without
// decoding the image: every format Qt has a plug-in for (PNG, GIF, JPEG, WebP,
// SVG, BMP, ICO, TIFF…). The program installs it as the design view's reader.

#include "host/design/ImageSize.h"

namespace tp::qt {

std::optional<tp::design::ImageSize> ReadImageFileSizeWithQt(const std::filesystem::path& file);

// Makes the design view read image sizes with Qt.
void InstallQtImageFileReader();

} // namespace tp::qt
