#include "task.hpp"

#include <algorithm>

namespace dovu {

Task::Task(std::int32_t N, ConstraintTable constraints)
    : N_(N), constraints_(std::move(constraints)), stored_(constraints_.largest_variable()) {
    // Only sparse numbering is worth the sorting; otherwise numbers are used as they are.
    if (stored_ > 8 * static_cast<std::int64_t>(M()) + (1 << 20)) {
        store_densely();
    }
}

std::int32_t Task::stored_as(std::int32_t k) const {
    if (numbers_.empty()) {
        return k <= stored_ ? k : 0;
    }
    const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), k);
    return it != numbers_.end() && *it == k ? static_cast<std::int32_t>(it - numbers_.begin()) + 1
                                            : 0;
}

void Task::store_densely() {
    for (const auto& [a, b, c] : constraints_) {
        numbers_.push_back(a);
        numbers_.push_back(b);
    }
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
    numbers_.shrink_to_fit();
    for (auto& [a, b, c] : constraints_) {
        a = stored_as(a);
        b = stored_as(b);
    }
    stored_ = static_cast<std::int32_t>(numbers_.size());
}

}  // namespace dovu
