// Image sizes read by Qt from the file's header: the formats of today's pages
// beside the three our own readers know, and files Qt cannot read.

#include "ui/qt/QtImageFileReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tp::design::ImageSize;

std::string Little(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A 24-bit BMP of width x height, rows padded to four bytes.
std::string Bmp(int width, int height) {
    uint32_t row = (uint32_t(width) * 3 + 3) & ~3u;
    uint32_t pixels = row * uint32_t(height);
    std::string b = "BM" + Little(54 + pixels, 4) + Little(0, 4) + Little(54, 4);
    b += Little(40, 4) + Little(uint32_t(width), 4) + Little(uint32_t(height), 4) + Little(1, 2) +
         Little(24, 2);
    b += Little(0, 4) + Little(pixels, 4) + Little(2835, 4) + Little(2835, 4) + Little(0, 4) + Little(0, 4);
    return b + std::string(pixels, '\x7f');
}

// An icon holding that BMP's pixels (an icon's bitmap counts its mask rows in its height).
std::string Ico(int size) {
    std::string bitmap = Bmp(size, size).substr(14);
    bitmap.replace(8, 4, Little(uint32_t(size * 2), 4));
    bitmap += std::string(size_t(((size + 31) / 32) * 4 * size), '\0');
    std::string b = Little(0, 2) + Little(1, 2) + Little(1, 2);
    b += char(size) + std::string(1, char(size)) + std::string(2, '\0') + Little(1, 2) + Little(24, 2);
    b += Little(uint32_t(bitmap.size()), 4) + Little(22, 4);
    return b + bitmap;
}

// The header of a lossless WebP: its size is in the first bits of the stream.
std::string WebP(int width, int height) {
    uint32_t bits = uint32_t(width - 1) | (uint32_t(height - 1) << 14);
    std::string stream = "\x2f" + Little(bits, 4) + std::string(16, '\0');
    std::string chunk = "VP8L" + Little(uint32_t(stream.size()), 4) + stream;
    return "RIFF" + Little(uint32_t(4 + chunk.size()), 4) + "WEBP" + chunk;
}

class QtImageFileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tp-qt-images-" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::create_directories(m_dir);
        fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path m_dir;
};

TEST_F(QtImageFileReaderTest, ReadsTheSizeOfEveryFormatAPageUses) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ImageSize> size;
    };
    const fs::path site = fs::path(TP_SOURCE_DIR) / "examples/site/images";
    auto file = [&](const char* name) {
        std::ifstream in(site / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Case cases[] = {
        {"logo.png", file("logo.png"), ImageSize{48, 32}},
        {"photo.jpg", file("photo.jpg"), ImageSize{64, 40}},
        {"bullet.gif", file("bullet.gif"), ImageSize{16, 16}},
        {"wide.bmp", Bmp(30, 7), ImageSize{30, 7}},
        {"icon.ico", Ico(16), ImageSize{16, 16}},
        {"shape.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="45"><rect width="120" height="45"/></svg>)",
         ImageSize{120, 45}},
        {"photo.webp", WebP(300, 200), ImageSize{300, 200}},
        {"empty.png", "", std::nullopt},
        {"notes.txt", "not an image at all", std::nullopt},
        {"cut.png", file("logo.png").substr(0, 12), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tp::qt::ReadImageFileSizeWithQt(Write(c.name, c.bytes)), c.size) << c.name;
    EXPECT_EQ(tp::qt::ReadImageFileSizeWithQt(m_dir / "missing.png"), std::nullopt);
}

// Once installed, the design view's reading goes through Qt; uninstalled, our
// own readers answer again, and they know no SVG.
TEST_F(QtImageFileReaderTest, InstalledItServesTheDesignView) {
    fs::path svg = Write("shape.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="9"/>)");
    tp::qt::InstallQtImageFileReader();
    EXPECT_EQ(tp::design::ReadImageFileSize(svg), (ImageSize{8, 9}));
    tp::design::SetImageFileReader(nullptr);
    EXPECT_EQ(tp::design::ReadImageFileSize(svg), std::nullopt);
}

} // namespace
