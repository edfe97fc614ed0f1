#pragma once

// The allocator of the tree's node and attribute arrays. A large page's arrays
// take hundreds of megabytes; backed by huge pages, filling them costs a page
// fault per 2 MiB instead of per 4 KiB, and freeing them unmaps far fewer
// pages. Small arrays come from the ordinary heap.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace tp::tree {

template <typename T> class LargeArrayAllocator {
public:
    using value_type = T;

    LargeArrayAllocator() = default;
    template <typename U> LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLarge) {
            if (void* p = std::malloc(bytes)) {
                return static_cast<T*>(p);
            }
            throw std::bad_alloc();
        }
        void* p = nullptr;
        if (::posix_memalign(&p, kHugePage, bytes) != 0) {
            throw std::bad_alloc();
        }
        // Only a hint: without transparent huge pages the array works the same.
        ::madvise(p, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    friend bool operator==(const LargeArrayAllocator&, const LargeArrayAllocator&) { return true; }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kLarge = std::size_t{8} << 20;
};

} // namespace tp::tree
