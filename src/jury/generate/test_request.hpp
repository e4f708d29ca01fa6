#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "test_family.hpp"
#include "usage_error.hpp"

namespace dovu::generate {

// A test asked for on a command line: FAMILY SEED [--n N] [--m M], the options anywhere.
struct TestRequest {
    const TestFamily* family = nullptr;
    std::uint64_t seed = 0;
    std::optional<std::int64_t> N;
    std::optional<std::int64_t> M;
    std::string name;  // a third word, where the program takes one

    // The family's own size unless another was asked for.
    Size size() const;
};

// The request the arguments of `program` make, or what is wrong with them. With `named`, a
// third word names the test. An unknown family points to `program --list`.
std::variant<TestRequest, UsageError> test_request(int argc, char** argv, std::string_view program,
                                                   bool named);

}  // namespace dovu::generate
