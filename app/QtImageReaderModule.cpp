/*
 * Reads image sizes through a shared library that is loaded on the first request, not at
 * installation. Installing only registers ReadThroughModule with the design view; its first call
 * looks the library up, and the outcome, a function or null, is kept for the rest of the run. On
 * null it unregisters itself and hands the file to the design view.
 */
#include "app/QtImageReaderModule.h"

#include "app/ProgramFiles.h"
#include "host/design/ImageSize.h"
#include "ui/qt/module/QtImageReaderModule.h"

#include <dlfcn.h>
#include <iostream>

namespace tagprops::app {

namespace {

// The module's function, looked up once; null when the module cannot be used.
TagpropsQtImageSizeFunction LoadedFunction() {
    // A static initializer runs once, so a failed load is neither retried nor reported again.
    static const TagpropsQtImageSizeFunction function = []() -> TagpropsQtImageSizeFunction {
        std::string looked;
        std::optional<std::filesystem::path> module = FindProgramFile(TAGPROPS_QT_IMAGE_MODULE, looked);
        std::string reason;
        if (!module) {
            reason = "it is missing (looked for " + looked + ")";
        } else if (void* handle = ::dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL)) {
            // The handle is never closed: the returned pointer is valid only while the library
            // stays loaded.
            if (void* symbol = ::dlsym(handle, TAGPROPS_QT_IMAGE_SIZE_FUNCTION))
                return reinterpret_cast<TagpropsQtImageSizeFunction>(symbol);
            reason = module->string() + " has no " + TAGPROPS_QT_IMAGE_SIZE_FUNCTION;
        } else {
            // Kept in a variable because dlerror clears the message once it is read.
            const char* error = ::dlerror();
            reason = error ? error : module->string() + " cannot be loaded";
        }
        std::cerr << "note: the Qt image readers (" << TAGPROPS_QT_IMAGE_MODULE
                  << ") cannot be used: " << reason
                  << "; image sizes are read from PNG, GIF and JPEG headers only\n";
        return nullptr;
    }();
    return function;
}

std::optional<tp::design::ImageSize> ReadThroughModule(const std::filesystem::path& file) {
    TagpropsQtImageSizeFunction function = LoadedFunction();
    if (!function) {
        // The design view's own readers from now on.
        tp::design::SetImageFileReader(nullptr);
        return tp::design::ReadImageFileSize(file);
    }
    tp::design::ImageSize size;
    // Zero means the function gave no size, so width and height are not used.
    if (function(file.c_str(), &size.width, &size.height) == 0)
        return std::nullopt;
    return size;
}

} // namespace

void InstallQtImageReaderModule() {
    tp::design::SetImageFileReader(&ReadThroughModule);
}

} // namespace tagprops::app
