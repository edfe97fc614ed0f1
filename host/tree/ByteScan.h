#pragma once

// Word-at-a-time helpers of the page parser: searching for one of two bytes
// and folding a short name to lower case eight bytes at a time, in plain C++
// (no instruction-set extensions, so the same code runs on any x86-64 or other
// machine); long runs go to memchr, which picks the machine's widest vectors
// itself. On a big-endian machine, and for the last bytes of a text, they go
// byte by byte; every way gives the same answers.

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

// The first byte in [p, end) that is a or b, or end. The first 16 bytes go
// word by word inline; a longer run is left to memchr, which uses the widest
// vectors the machine has (once for a, and for b only before the first a).
inline const char* findEither(const char* p, const char* end, char a, char b) {
    const char* const shortEnd = end - p > 16 ? p + 16 : end;
    if constexpr (kWordScan) {
        while (shortEnd - p >= 8) {
            const std::uint64_t word = loadWord(p);
            const std::uint64_t mask = bytesEqual(word, a) | bytesEqual(word, b);
            if (mask != 0) {
                return p + firstMarked(mask);
            }
            p += 8;
        }
    }
    while (p < shortEnd && *p != a && *p != b) {
        ++p;
    }
    if (p < shortEnd || p == end) {
        return p;
    }
    const void* foundA = std::memchr(p, a, static_cast<std::size_t>(end - p));
    const char* const atA = foundA == nullptr ? end : static_cast<const char*>(foundA);
    if (a == b || atA == p) {
        return atA;
    }
    const void* foundB = std::memchr(p, b, static_cast<std::size_t>(atA - p));
    return foundB == nullptr ? atA : static_cast<const char*>(foundB);
}

// The first '<' in [p, end), or end: the first word inline, the rest by
// memchr (text between tags is often only a few bytes).
inline const char* findLessThan(const char* p, const char* end) {
    if constexpr (kWordScan) {
        if (end - p >= 8) {
            const std::uint64_t mask = bytesEqual(loadWord(p), '<');
            if (mask != 0) {
                return p + firstMarked(mask);
            }
            p += 8;
        }
    }
    const void* found = p < end ? std::memchr(p, '<', static_cast<std::size_t>(end - p)) : nullptr;
    return found == nullptr ? end : static_cast<const char*>(found);
}

// The eight bytes of word with 'A'..'Z' folded to 'a'..'z'; every other byte
// (bytes above 0x7F too) as it is.
inline std::uint64_t lowerWord(std::uint64_t word) {
    const std::uint64_t low7 = word & ~kHighs;
    const std::uint64_t aboveZ = low7 + kOnes * (0x7F - 'Z');      // high bit: low7 > 'Z'
    const std::uint64_t fromA = low7 + kOnes * (0x80 - 'A');       // high bit: low7 >= 'A'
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
