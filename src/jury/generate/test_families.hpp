#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "test_family.hpp"

namespace dovu::generate {

// Every family of tests there is: the benchmark's, then the jury's.
const std::vector<TestFamily>& test_families();

// Every family's name and its line about it, a line each, the names in a column.
std::string family_listing();

// The family of that name, or null.
const TestFamily* test_family_named(std::string_view name);

}  // namespace dovu::generate
