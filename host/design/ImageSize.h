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
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

// Reads just enough of the file for its header.
std::optional<ImageSize> ReadImageFileSize(const std::filesystem::path& file);

} // namespace tp::design
