#pragma once

#include <span>
#include <string_view>

#include "test_family.hpp"

namespace dovu::generate {

// Every family of tests there is: the benchmark's, then the jury's.
std::span<const TestFamily> test_families();

// The family of that name, or null.
const TestFamily* test_family_named(std::string_view name);

}  // namespace dovu::generate
