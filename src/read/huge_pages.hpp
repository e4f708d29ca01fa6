#pragma once

#include <cstddef>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dovu {

// A transparent huge page, where the system has them.
inline constexpr std::size_t huge_page = std::size_t{2} << 20;

// Asks for huge pages under a large array that is read at random: with ordinary pages nearly
// every such read also misses the address translation cache, and each page costs a fault.
// Only a hint: ordinary pages serve as well.
inline void ask_for_huge_pages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    if (bytes >= huge_page) {
        madvise(memory, bytes, MADV_HUGEPAGE);
    }
#endif
}

}  // namespace dovu
