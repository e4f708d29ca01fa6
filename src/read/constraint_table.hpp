#pragma once

#include <cstddef>
#include <cstdint>

namespace dovu {

// value[a] - value[b] <= c
struct Constraint {
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
};

// How many constraints ahead a walk through the table asks early for the memory they name:
// each step is cheap and its memory is anywhere, so this hides most misses.
inline constexpr std::size_t constraint_lookahead = 16;

// The constraints in one contiguous block that grows in place or is moved by the system
// without copying, so that growing never holds two copies of the table; it also keeps the
// largest variable named, so that nothing has to scan the table again for it.
class ConstraintTable {
public:
    ConstraintTable() = default;
    template <typename Iterator>
    ConstraintTable(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            push_back(*first);
        }
    }
    ConstraintTable(const ConstraintTable& other) : ConstraintTable(other.begin(), other.end()) {}
    ConstraintTable(ConstraintTable&& other) noexcept;
    ConstraintTable& operator=(ConstraintTable other) noexcept;
    ~ConstraintTable();

    void push_back(const Constraint& constraint) {
        if (size_ == capacity_) {
            grow();
        }
        data_[size_++] = constraint;
        largest_ = constraint.a > largest_ ? constraint.a : largest_;
        largest_ = constraint.b > largest_ ? constraint.b : largest_;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The largest variable named by the constraints as they were pushed, 0 when none is.
    std::int32_t largest_variable() const { return largest_; }

    Constraint& operator[](std::size_t k) { return data_[k]; }
    const Constraint& operator[](std::size_t k) const { return data_[k]; }
    Constraint* begin() { return data_; }
    Constraint* end() { return data_ + size_; }
    const Constraint* begin() const { return data_; }
    const Constraint* end() const { return data_ + size_; }
    const Constraint& back() const { return data_[size_ - 1]; }

private:
    void grow();

    Constraint* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::int32_t largest_ = 0;
};

}  // namespace dovu
