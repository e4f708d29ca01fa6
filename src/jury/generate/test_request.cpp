#include "test_request.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "test_families.hpp"

namespace dovu::generate {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

template <typename Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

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
            const std::int64_t low = arg == "--n" ? 1 : 0;
            std::int64_t number = 0;
            if (!parse(std::string_view(argv[++i]), number) || number < low || number > int32_max) {
                return bad_value(
                    arg, argv[i],
                    "a number in " + std::to_string(low) + ".." + std::to_string(int32_max));
            }
            (arg == "--n" ? request.N : request.M) = number;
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
            if (!parse(arg, request.seed)) {
                return bad_value("SEED", arg, "a number in 0..18446744073709551615");
            }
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
