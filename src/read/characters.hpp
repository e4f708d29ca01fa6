#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// What the reader needs to know of single bytes and of runs of digits, kept inline because
// it runs for every byte of a task. The compiler's builtins stand in for <bit>, which the
// C++17 that single-file checkers are built as lacks.
namespace dovu::characters {

// One test of a bit instead of six comparisons.
inline bool is_space(char c) {
    constexpr std::uint64_t spaces = (std::uint64_t{1} << ' ') | (std::uint64_t{1} << '\n') |
                                     (std::uint64_t{1} << '\t') | (std::uint64_t{1} << '\r') |
                                     (std::uint64_t{1} << '\v') | (std::uint64_t{1} << '\f');
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' && ((spaces >> byte) & 1) != 0;
}

// How many of the 8 bytes at `p` are decimal digits before the first that is not, and the
// number they spell, found without a branch per byte (SWAR on a little-endian word).
struct DigitRun {
    std::size_t length;
    std::uint64_t value;
};

inline DigitRun eight_digits(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t t = word ^ (ones * '0');  // a digit byte becomes its value
    // A byte is no digit when its high nibble is set or its low nibble exceeds 9.
    const std::uint64_t no_digit =
        (t & (ones * 0xf0)) | (((t & (ones * 0x0f)) + ones * 6) & (ones * 0x10));
    const std::size_t length =
        no_digit == 0 ? 8 : static_cast<std::size_t>(__builtin_ctzll(no_digit)) / 8;
    if (length == 0) {
        return {0, 0};
    }
    // The digits moved to the top, after zeros that read as leading zeros.
    std::uint64_t v = t << (8 * (8 - length));
    // Pairs of digits, then fours, then all eight, the more significant in the lower lane.
    v = (v * 10 + (v >> 8)) & 0x00ff00ff00ff00ff;
    v = (v * 100 + (v >> 16)) & 0x0000ffff0000ffff;
    v = (v * 10000 + (v >> 32)) & 0x00000000ffffffff;
    return {length, v};
}

}  // namespace dovu::characters
