/*
 * Wraps the C++ image-size reader in one unmangled, exported function, turning its optional result
 * into a status and two out-parameters.
 */
#include "ui/qt/module/QtImageReaderModule.h"

#include "ui/qt/QtImageFileReader.h"

extern "C" __attribute__((visibility("default"))) int tagprops_qt_image_size(const char* path, int* width,
                                                                             int* height) {
    // Both 0 returns leave *width and *height unwritten, so check the result before reading them.
    if (!path || !width || !height)
        return 0;
    std::optional<tp::design::ImageSize> size = tp::qt::ReadImageFileSizeWithQt(std::filesystem::path(path));
    if (!size)
        return 0;
    *width = size->width;
    *height = size->height;
    return 1;
}

// The declaration and the definition must agree.
static_assert(std::is_same_v<decltype(&tagprops_qt_image_size), TagpropsQtImageSizeFunction>);
