#pragma once

// Word-at-a-time helpers of the page parser: searching for one of two bytes
// and folding a short name to lower case eight bytes at a time, in plain C++
// (no instruction-set extensions, so the same code runs on any machine). On a
// big-endian machine, and for the last bytes of a text, they go byte by byte;
// both ways give the same answers.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tp::tree::scan {

inline constexpr bool kWordScan = std::endian::native == std::endian::little;
inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ull;

inline std::uint64_t loadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The high bit of each byte of word that equals c; the lowest marked byte is
// exact (bytes above it may be marked falsely, which callers never look at).
inline std::uint64_t bytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighs;
}

// Index of the first marked byte of a non-zero mask.
inline std::size_t firstMarked(std::uint64_t mask) {
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

// The first byte in [p, end) that is a or b, or end.
inline const char* findEither(const char* p, const char* end, char a, char b) {
    if constexpr (kWordScan) {
        while (end - p >= 8) {
            const std::uint64_t word = loadWord(p);
            const std::uint64_t mask = bytesEqual(word, a) | bytesEqual(word, b);
            if (mask != 0) {
                return p + firstMarked(mask);
            }
            p += 8;
        }
    }
    while (p < end && *p != a && *p != b) {
        ++p;
    }
    return p;
}

// The eight bytes of word with 'A'..'Z' folded to 'a'..'z'; every other byte
// (bytes above 0x7F too) as it is.
inline std::uint64_t lowerWord(std::uint64_t word) {
    const std::uint64_t low7 = word & ~kHighs;
    const std::uint64_t aboveZ = low7 + kOnes * (0x7F - 'Z');  // high bit: low7 > 'Z'
    const std::uint64_t fromA = low7 + kOnes * (0x80 - 'A');   // high bit: low7 >= 'A'
    const std::uint64_t upper = (fromA ^ aboveZ) & ~word & kHighs; // 'A' <= byte <= 'Z'
    return word | (upper >> 2);
}

// The first min(size, 8) bytes at p folded to lower case, packed little-endian
// (the first byte lowest) and zero above: equal keys and equal sizes of at most
// eight mean names that are equal ignoring ASCII case. readable is how many
// bytes from p may be read (at least size).
inline std::uint64_t nameKey(const char* p, std::size_t size, std::size_t readable) {
    if constexpr (kWordScan) {
        if (readable >= 8) {
            const std::uint64_t word = lowerWord(loadWord(p));
            return size >= 8 ? word : word & ((std::uint64_t{1} << (8 * size)) - 1);
        }
    }
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < size && i < 8; ++i) {
        auto c = static_cast<unsigned char>(p[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + ('a' - 'A'));
        }
        key |= std::uint64_t{c} << (8 * i);
    }
    return key;
}

} // namespace tp::tree::scan
