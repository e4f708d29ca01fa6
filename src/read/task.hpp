#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "constraint_table.hpp"

namespace dovu {

// The task as the judging keeps it. Per-variable storage follows the variables that some
// constraint names, not N: variables no constraint names are unconstrained. The stored
// variables are 1..stored_variables(); a variable is normally stored under its own number,
// but a task that names few variables under large numbers has them stored densely.
class Task {
public:
    // `constraints` in file order, naming variables 1..N.
    Task(std::int32_t N, ConstraintTable constraints);

    std::int32_t N() const { return N_; }
    std::size_t M() const { return constraints_.size(); }

    // Constraint k of the file is constraints()[k - 1], its a and b given as stored variables.
    const ConstraintTable& constraints() const { return constraints_; }
    std::int32_t stored_variables() const { return stored_; }

    // The number in the task of stored variable v.
    std::int32_t number_of(std::int32_t v) const { return numbers_.empty() ? v : numbers_[v - 1]; }
    // Where variable k (1..N) is stored, or 0 when no constraint names it.
    std::int32_t stored_as(std::int32_t k) const;

private:
    void store_densely();

    std::int32_t N_;
    ConstraintTable constraints_;
    std::int32_t stored_ = 0;
    // When stored densely: numbers_[v - 1] is the number of stored variable v, ascending.
    std::vector<std::int32_t> numbers_;
};

}  // namespace dovu
