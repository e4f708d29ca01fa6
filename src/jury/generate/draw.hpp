#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace dovu::generate {

// Numbers drawn from a seed the same way with every standard library: its distributions and
// shuffles may differ from one library to the next, its engines do not.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    std::int64_t uniform(std::int64_t low, std::int64_t high) {
        return low +
               static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool coin() { return uniform(0, 1) == 1; }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[uniform(0, static_cast<std::int64_t>(i) - 1)]);
        }
    }

    // The variables 1..N in random order.
    std::vector<std::int32_t> variables(std::int32_t N) {
        std::vector<std::int32_t> order(N);
        for (std::int32_t v = 1; v <= N; ++v) {
            order[v - 1] = v;
        }
        shuffle(order);
        return order;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace dovu::generate
