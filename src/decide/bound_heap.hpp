#pragma once

#include <cstdint>
#include <vector>

#include "large_vector.hpp"

namespace dovu {

// Variables by their bounds, least first: a binary heap that knows where each variable
// sits, so that a variable whose bound falls while it waits moves up instead of waiting
// twice. It holds each variable at most once, so it never outgrows the variables.
class BoundHeap {
public:
    // For variables 1..n, whose bounds are `D`.
    BoundHeap(std::int32_t n, const LargeVector<std::int64_t>& D);

    bool empty() const { return heap_.empty(); }

    // Adds v, or moves it up if it waits already and its bound fell; returns the places it
    // moved.
    std::int64_t push(std::int32_t v);

    // Takes the variable of the least bound; `moves` counts the places others moved.
    std::int32_t pop(std::int64_t& moves);

    void clear();

private:
    static constexpr std::int32_t absent = -1;

    std::int64_t rise(std::size_t at);
    std::int64_t sink(std::size_t at);
    void put(std::size_t at, std::int32_t v) {
        heap_[at] = v;
        place_[v] = static_cast<std::int32_t>(at);
    }

    const LargeVector<std::int64_t>& D_;
    std::vector<std::int32_t> heap_;
    LargeVector<std::int32_t> place_;
};

}  // namespace dovu
