#include "test_request.hpp"

#include <charconv>
#include <limits>
#include <string_view>

#include "test_families.hpp"

namespace dovu::generate {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

template <typename Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Size TestRequest::size() const {
    return {static_cast<std::int32_t>(N.value_or(family->size.N)), M.value_or(family->size.M)};
}

std::optional<TestRequest> test_request(int argc, char** argv, bool named) {
    TestRequest request;
    int words = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--n" || arg == "--m") && i + 1 < argc) {
            std::int64_t number = 0;
            if (!parse(argv[++i], number) || number < (arg == "--n" ? 1 : 0) ||
                number > int32_max) {
                return std::nullopt;
            }
            (arg == "--n" ? request.N : request.M) = number;
        } else if (words == 0) {
            request.family = test_family_named(arg);
            if (request.family == nullptr) {
                return std::nullopt;
            }
            ++words;
        } else if (words == 1) {
            if (!parse(arg, request.seed)) {
                return std::nullopt;
            }
            ++words;
        } else if (words == 2 && named) {
            request.name = arg;
            ++words;
        } else {
            return std::nullopt;
        }
    }
    return words == (named ? 3 : 2) ? std::optional<TestRequest>(request) : std::nullopt;
}

}  // namespace dovu::generate
