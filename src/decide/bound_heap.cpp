#include "bound_heap.hpp"

namespace dovu {

BoundHeap::BoundHeap(std::int32_t n, const LargeVector<std::int64_t>& D)
    : D_(D), place_(n + 1, absent) {}

std::int64_t BoundHeap::push(std::int32_t v) {
    if (place_[v] == absent) {
        heap_.push_back(v);
        place_[v] = static_cast<std::int32_t>(heap_.size() - 1);
    }
    return rise(place_[v]);
}

std::int32_t BoundHeap::pop(std::int64_t& moves) {
    const std::int32_t top = heap_.front();
    place_[top] = absent;
    const std::int32_t last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        put(0, last);
        moves += sink(0);
    }
    return top;
}

void BoundHeap::clear() {
    for (const std::int32_t v : heap_) {
        place_[v] = absent;
    }
    heap_.clear();
}

std::int64_t BoundHeap::rise(std::size_t at) {
    const std::int32_t v = heap_[at];
    std::int64_t moves = 0;
    while (at > 0 && D_[heap_[(at - 1) / 2]] > D_[v]) {
        put(at, heap_[(at - 1) / 2]);
        at = (at - 1) / 2;
        ++moves;
    }
    put(at, v);
    return moves;
}

std::int64_t BoundHeap::sink(std::size_t at) {
    const std::int32_t v = heap_[at];
    std::int64_t moves = 0;
    for (;;) {
        std::size_t least = 2 * at + 1;
        if (least >= heap_.size()) {
            break;
        }
        if (least + 1 < heap_.size() && D_[heap_[least + 1]] < D_[heap_[least]]) {
            ++least;
        }
        if (D_[heap_[least]] >= D_[v]) {
            break;
        }
        put(at, heap_[least]);
        at = least;
        ++moves;
    }
    put(at, v);
    return moves;
}

}  // namespace dovu
