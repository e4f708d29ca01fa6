#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "huge_pages.hpp"

namespace dovu {

// Places arrays of several megabytes on transparent huge pages where the system offers them
// on request: the feasibility test and the judge read such arrays at random. Smaller arrays
// are allocated as usual.
template <typename T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}  // NOLINT: rebinding converts

    T* allocate(std::size_t n) {
#if defined(__linux__)
        if (n < huge_page / sizeof(T)) {
            return std::allocator<T>().allocate(n);
        }
        if (n > (std::numeric_limits<std::size_t>::max() - huge_page) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        const std::size_t bytes = rounded(n);
        // Mapped whole pages, aligned to a huge page, so that freeing gives them back to the
        // system at once: the arrays of one stage never stay behind to swell the next.
        void* const mapped = mmap(nullptr, bytes + huge_page, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            throw std::bad_alloc();
        }
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + huge_page - 1) / huge_page * huge_page;
        if (aligned > start) {
            munmap(mapped, aligned - start);
        }
        munmap(reinterpret_cast<void*>(aligned + bytes), start + huge_page - aligned);
        void* const memory = reinterpret_cast<void*>(aligned);
        ask_for_huge_pages(memory, bytes);
        return static_cast<T*>(memory);
#else
        // Without huge pages on request, alignment to one would buy nothing.
        return std::allocator<T>().allocate(n);
#endif
    }

    void deallocate(T* memory, std::size_t n) noexcept {
#if defined(__linux__)
        if (n >= huge_page / sizeof(T)) {
            munmap(memory, rounded(n));
            return;
        }
#endif
        std::allocator<T>().deallocate(memory, n);
    }

    friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) {
        return true;
    }
    // C++17 does not derive it from ==, and libc++'s containers ask for it.
    friend bool operator!=(const HugePageAllocator&, const HugePageAllocator&) {
        return false;
    }

private:
    static std::size_t rounded(std::size_t n) {
        return (n * sizeof(T) + huge_page - 1) / huge_page * huge_page;
    }
};

// A vector for per-variable or per-constraint data of a large task.
template <typename T>
using LargeVector = std::vector<T, HugePageAllocator<T>>;

}  // namespace dovu
