#pragma once
// The Qt image readers as a module the program loads when it first needs an
// image's size (app/QtImageReaderModule.cpp): `show` and `run` then start
// without Qt's GUI libraries. Plain C, so that the module and the program
// share no C++ type: the module is built from the reader alone
// (ui/qt/QtImageFileReader.cpp) and links only Qt.

// The module's file name, beside the window program.
#define TAGPROPS_QT_IMAGE_MODULE "tagprops-qt-images.so"
// The function the program looks up in it.
#define TAGPROPS_QT_IMAGE_SIZE_FUNCTION "tagprops_qt_image_size"

extern "C" {
// The size in the header of the image file at path (UTF-8), read by Qt's
// image readers: 1 with *width and *height set, 0 when Qt cannot read it.
using TagpropsQtImageSizeFunction = int (*)(const char* path, int* width, int* height);
}
