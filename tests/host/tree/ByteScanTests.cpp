#include "host/tree/ByteScan.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace tp::tree::scan {
namespace {

// The word-wise searches against a plain loop, for every run length up to
// past the inline part, every alignment, and every place of the byte sought:
// a wrong mask or an off-by-one at a word's edge shows here.
TEST(ByteScanTest, FindsTheFirstOfTwoBytesAtEveryPosition) {
    const char sought[][2] = {{'"', '<'}, {'\'', '<'}, {'"', '"'}, {'\x80', '\xff'}, {'\0', '<'}};
    for (const auto& ab : sought) {
        const char a = ab[0];
        const char b = ab[1];
        for (std::size_t align = 0; align < 8; ++align) {
            for (std::size_t size = 0; size <= 40; ++size) {
                for (std::size_t at = 0; at <= size; ++at) {
                    for (const char put : {a, b}) {
                        // Filler holds the bytes next to the sought ones, which a sloppy mask would take.
                        std::string buffer(align + size + 8, 'x');
                        for (std::size_t i = 0; i < size; ++i) {
                            buffer[align + i] =
                                static_cast<char>(static_cast<unsigned char>(a) + 1 + (i % 3));
                        }
                        if (at < size) {
                            buffer[align + at] = put;
                            if (at + 1 < size) {
                                buffer[align + at + 1] = a; // a later one never wins
                            }
                        }
                        const char* p = buffer.data() + align;
                        const char* expected =
                            std::find_if(p, p + size, [&](char c) { return c == a || c == b; });
                        EXPECT_EQ(findEither(p, p + size, a, b), expected)
                            << int(a) << ' ' << int(b) << " size " << size << " at " << at;
                        if (a == '"') {
                            const char* lt = std::find(p, p + size, '<');
                            EXPECT_EQ(findLessThan(p, p + size), lt) << size << ' ' << at;
                        }
                    }
                }
            }
        }
    }
}

TEST(ByteScanTest, FoldsExactlyTheAsciiCapitals) {
    for (int c = 0; c < 256; ++c) {
        for (std::size_t at = 0; at < 8; ++at) {
            std::string bytes(8, 'Q');
            bytes[at] = static_cast<char>(c);
            const std::uint64_t word = lowerWord(loadWord(bytes.data()));
            std::string lowered(8, '\0');
            std::memcpy(lowered.data(), &word, 8);
            for (std::size_t i = 0; i < 8; ++i) {
                const auto in = static_cast<unsigned char>(bytes[i]);
                const auto want = static_cast<char>(in >= 'A' && in <= 'Z' ? in + 32 : in);
                EXPECT_EQ(lowered[i], want) << c << " at " << at;
            }
        }
    }
}

// A key read as a whole word (the name has bytes after it) equals the key
// built byte by byte at the end of a text, and it holds only the name.
TEST(ByteScanTest, NameKeysDoNotDependOnWhatFollows) {
    const std::string names[] = {
        "a", "Br", "TABLE", "blockquote", "x-y:z", std::string("b\0r", 3), "\xc3\x89t\xc3\xa9"};
    for (const std::string& name : names) {
        const std::size_t size = name.size();
        const std::string followed = name + " class=\"x\">";
        const std::uint64_t atEnd = nameKey(name.data(), size, size);
        EXPECT_EQ(nameKey(followed.data(), size, followed.size()), atEnd) << name;
        std::string upper = followed;
        for (char& c : upper) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        }
        EXPECT_EQ(nameKey(upper.data(), size, upper.size()), atEnd) << name;
    }
    EXPECT_NE(nameKey("br", 2, 2), nameKey("bR ", 3, 3));
    EXPECT_NE(nameKey("b\xc2", 2, 2), nameKey("b\xe2", 2, 2)); // bytes above 0x7F are not folded
}

} // namespace
} // namespace tp::tree::scan
