#include "constraint_table.hpp"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "huge_pages.hpp"

namespace dovu {
namespace {

constexpr std::size_t first_bytes = std::size_t{64} << 10;

#if defined(__linux__)
// Whole pages from the system: growing moves them, never their contents, and unused
// capacity costs address space only.
void* resized(void* memory, std::size_t old_bytes, std::size_t bytes) {
    void* const moved = memory == nullptr ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                                 MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                          : mremap(memory, old_bytes, bytes, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // A large table is written once and then read at random by the search.
    ask_for_huge_pages(moved, bytes);
    return moved;
}

void release(void* memory, std::size_t bytes) {
    if (memory != nullptr) {
        munmap(memory, bytes);
    }
}
#else
void* resized(void* memory, std::size_t, std::size_t bytes) {
    void* const moved = std::realloc(memory, bytes);
    if (moved == nullptr) {
        throw std::bad_alloc();
    }
    return moved;
}

void release(void* memory, std::size_t) {
    std::free(memory);
}
#endif

}  // namespace

ConstraintTable::ConstraintTable(ConstraintTable&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      largest_(std::exchange(other.largest_, 0)) {}

ConstraintTable& ConstraintTable::operator=(ConstraintTable other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(largest_, other.largest_);
    return *this;
}

ConstraintTable::~ConstraintTable() {
    release(data_, capacity_ * sizeof(Constraint));
}

void ConstraintTable::grow() {
    const std::size_t old_bytes = capacity_ * sizeof(Constraint);
    if (old_bytes > std::numeric_limits<std::size_t>::max() / 2) {
        throw std::bad_alloc();
    }
    const std::size_t bytes = old_bytes == 0 ? first_bytes : 2 * old_bytes;
    data_ = static_cast<Constraint*>(resized(data_, old_bytes, bytes));
    capacity_ = bytes / sizeof(Constraint);
}

}  // namespace dovu
