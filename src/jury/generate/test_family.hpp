#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "task.hpp"

namespace dovu::generate {

struct Size {
    std::int32_t N;
    std::int64_t M;
};

// The contest's largest task.
inline constexpr Size contest_size{1000, 4999};

// A task of a family, or why the family has none of the size asked for.
using Generated = std::variant<Task, std::string>;

// A kind of test: the same name, size and seed always give the same task.
struct TestFamily {
    std::string_view name;
    std::string_view description;  // one line
    bool solvable;
    Size size;  // the size a test of the family has unless another is asked for
    Generated (*generate)(Size size, std::uint64_t seed);
};

}  // namespace dovu::generate
