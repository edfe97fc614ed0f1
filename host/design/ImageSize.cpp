/*
 * Finds an image's pixel size from the leading bytes of its file, without decoding the picture.
 * The signature picks the PNG, GIF or JPEG reader; each checks that the bytes it needs are
 * present, then passes its numbers through one shared range check. For files, an installed reader
 * takes the place of this whole path.
 */
#include "host/design/ImageSize.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace tp::design {

namespace {

// The step through uint8_t matters where char is signed: a byte such as 0xFF would otherwise widen
// to a huge number.
uint32_t Big16(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]);
}

uint32_t Big32(std::string_view b, size_t at) {
    return (Big16(b, at) << 16) | Big16(b, at + 2);
}

uint32_t Little16(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8);
}

std::optional<ImageSize> Checked(uint32_t width, uint32_t height) {
    // Both sides must be non-zero and fit in an int, since the result stores them as int.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return std::nullopt;
    return ImageSize{int(width), int(height)};
}

std::optional<ImageSize> ReadPng(std::string_view b) {
    // The IHDR chunk comes first: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Checked(Big32(b, 16), Big32(b, 20));
}

std::optional<ImageSize> ReadGif(std::string_view b) {
    if (b.size() < 10)
        return std::nullopt;
    return Checked(Little16(b, 6), Little16(b, 8));
}

bool IsStartOfFrame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> ReadJpeg(std::string_view b) {
    // Starts after the two-byte FF D8 marker that ReadImageSize has already matched.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF)
            return std::nullopt;
        uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2; // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt; // end of image or scan data before any frame header
        // The length counts its own two bytes but not the marker, so less than 2 is damage. A
        // segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
        uint32_t length = Big16(b, at + 2);
        if (length < 2)
            return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Height lies at offsets 5 and 6 from the marker, width at 7 and 8, so nine bytes must
            // be present.
            if (at + 9 > b.size())
                return std::nullopt;
            return Checked(Big16(b, at + 7), Big16(b, at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageSize> ReadImageSize(std::string_view b) {
    if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return ReadPng(b);
    if (b.size() >= 6 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
        return ReadGif(b);
    if (b.size() >= 3 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && uint8_t(b[2]) == 0xFF)
        return ReadJpeg(b);
    return std::nullopt;
}

namespace {
ImageFileReader& InstalledReader() {
    static ImageFileReader reader = nullptr;
    return reader;
}
} // namespace

void SetImageFileReader(ImageFileReader reader) {
    InstalledReader() = reader;
}

std::optional<ImageSize> ReadImageFileSize(const std::filesystem::path& file) {
    // The installed reader's answer is final: its nullopt is returned without trying the header
    // readers.
    if (ImageFileReader reader = InstalledReader())
        return reader(file);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A JPEG's frame header may follow large metadata segments; 1 MB covers real files.
    constexpr size_t kMaxHeader = 1 << 20;
    std::string bytes(kMaxHeader, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // Cuts the buffer to what was read, so that a short file's zero padding is not parsed as image
    // data.
    bytes.resize(size_t(in.gcount()));
    return ReadImageSize(bytes);
}

} // namespace tp::design
