#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tp::design {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// The size recorded in the header of a PNG, GIF or JPEG image; nullopt for anything else or a damaged header.
// These readers serve builds without Qt.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

// Reads an image file's size from its header: through the reader installed
// with SetImageFileReader where the build has one (the program installs Qt's,
// which knows every format a page uses: PNG, GIF, JPEG, WebP, SVG, BMP, ICO…),
// else with ReadImageSize over the first bytes of the file.
std::optional<ImageSize> ReadImageFileSize(const std::filesystem::path& file);

// A reader of image files' sizes; nullopt for a file it cannot read.
using ImageFileReader = std::optional<ImageSize> (*)(const std::filesystem::path& file);
// Installs the reader ReadImageFileSize asks; null returns to our own readers.
void SetImageFileReader(ImageFileReader reader);

} // namespace tp::design
