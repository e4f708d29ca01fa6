#include "test_request.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "test_families.hpp"

namespace dovu::generate {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

// "missing SEED and NAME": the words after the first `given` of `words`.
UsageError missing_words(const std::vector<std::string_view>& words, std::size_t given) {
    std::string missing;
    for (std::size_t i = given; i < words.size(); ++i) {
        missing += std::string(i == given              ? ""
                               : i + 1 == words.size() ? " and "
                                                       : ", ") +
                   std::string(words[i]);
    }
    return {"missing " + missing, ""};
}

}  // namespace

Size TestRequest::size() const {
    return {static_cast<std::int32_t>(N.value_or(family->size.N)), M.value_or(family->size.M)};
}

std::variant<TestRequest, UsageError> test_request(int argc, char** argv, std::string_view program,
                                                   bool named) {
    std::vector<std::string_view> words{"FAMILY", "SEED"};
    if (named) {
        words.push_back("NAME");
    }
    TestRequest request;
    std::size_t given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--n" || arg == "--m") {
            if (i + 1 == argc) {
                return missing_value(arg);
            }
            const auto number = number_in(arg, argv[++i], arg == "--n" ? 1 : 0, int32_max);
            if (const auto* error = std::get_if<UsageError>(&number)) {
                return *error;
            }
            (arg == "--n" ? request.N : request.M) = std::get<std::int64_t>(number);
        } else if (arg == "--list") {
            return UsageError{"--list takes no other arguments", ""};
        } else if (arg.substr(0, 2) == "--") {
            return unknown_option(arg);
        } else if (given == 0) {
            request.family = test_family_named(arg);
            if (request.family == nullptr) {
                return UsageError{"unknown family '" + std::string(arg) + "'",
                                  std::string(program) + " --list names them"};
            }
            ++given;
        } else if (given == 1) {
            const auto seed = whole_number<std::uint64_t>(arg);
            if (!seed) {
                return bad_value("SEED", arg, "a number in 0..18446744073709551615");
            }
            request.seed = *seed;
            ++given;
        } else if (given == 2 && named) {
            request.name = arg;
            ++given;
        } else {
            return unexpected_argument(arg);
        }
    }
    if (given < words.size()) {
        return missing_words(words, given);
    }
    return request;
}

}  // namespace dovu::generate
