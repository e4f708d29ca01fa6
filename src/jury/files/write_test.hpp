#pragma once

#include <string>
#include <string_view>

namespace dovu {

struct WrittenTest {
    std::string error;  // why it could not be written, or nothing
    bool solvable = false;
    // Whether the jury's answer holds a value beyond 32 bits, which a solution keeping its
    // values in 32 bits cannot give.
    bool answer_beyond_32_bits = false;
};

// Writes a test: the task into `stem`.in, then its jury answer, solved from that file as
// dovu-solve solves it, into `stem`.ans.
WrittenTest write_test(const std::string& stem, std::string_view task_text);

}  // namespace dovu
