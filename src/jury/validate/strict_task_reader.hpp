#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovu {

// The bounds a test must keep to; by default those of the contest.
struct InputLimits {
    std::int64_t max_n = 1000;
    std::int64_t max_m = 4999;
    std::int64_t min_c = -32768;
    std::int64_t max_c = 32767;
};

// Where a test first departs from the format and why, e.g.
// "line 3, column 5: expected a single space".
struct InputFault {
    std::int64_t line;
    std::int64_t column;
    std::string reason;

    std::string text() const;
};

// Checks a test byte by byte against exactly the format of the task: "N M" on the first
// line, then M lines "a b c", numbers separated by single spaces and written without a
// plus sign or leading zeros, each line ended by a line feed and nothing after the last.
// Unlike the checker's reading it forgives nothing, so that every test is exactly what the
// statement promises. The bytes may come in pieces of any size.
class StrictTaskReader {
public:
    explicit StrictTaskReader(const InputLimits& limits) : limits_(limits) {}

    // Reads the next bytes; false once the test is known to be invalid, when the rest of
    // it need not be given.
    bool read(std::string_view bytes);

    // After the last bytes: the first fault, or nothing when the test is valid.
    std::optional<InputFault> finish();

private:
    // The number a line holds at each place: its name, its range and what must follow it.
    struct Field {
        const char* name;
        std::int64_t low;
        std::int64_t high;
        char end;
    };

    static constexpr int end_of_file = -1;

    void step(int byte);
    void number_start(int byte);
    void number_goes_on(int byte);
    void number_ends(int byte);
    void next_field();
    Field field() const;
    void fail(std::int64_t column, std::string reason);

    InputLimits limits_;
    std::optional<InputFault> fault_;
    bool done_ = false;
    std::int64_t line_ = 1;
    std::int64_t column_ = 0;
    std::int64_t constraint_ = 0;  // 0 on the first line
    int field_ = 0;                // place of the number on its line
    bool in_number_ = false;
    std::string token_;  // the number read so far, its first characters only
    std::int64_t token_column_ = 0;
    std::int64_t value_ = 0;  // stops growing once beyond any limit
    std::int64_t N_ = 0;
    std::int64_t M_ = 0;
};

}  // namespace dovu
