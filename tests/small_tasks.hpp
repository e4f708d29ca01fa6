#pragma once

#include <string>

namespace dovu::test_support {

// Task files the tests share.
inline const std::string solvable = "3 2\n1 2 5\n2 3 -1\n";
inline const std::string unsolvable = "2 2\n1 2 -1\n2 1 0\n";
inline const std::string no_constraints = "4 0";
inline const std::string five_constraints = "3 5\n1 2 5\n2 1 0\n1 3 1\n3 1 0\n3 2 0\n";

}  // namespace dovu::test_support
