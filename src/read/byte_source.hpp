#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace dovu {

// Why a file gave no text. An unreadable file (missing, a dangling link or a loop, anything
// but a regular file, closed to us) was left that way by whoever made it; any other failure
// is the machine's (no descriptors or memory left, an I/O error) and says nothing of the file.
struct ReadFailure {
    enum class Cause { unreadable_file, machine_fault };
    Cause cause;
    std::string reason;  // as the system words it, e.g. "Input/output error"
};

// Where the judging reads its bytes from: a file, a pipe or, in tests, a string.
// The judging logic does no I/O of its own; it only pulls bytes through this. A pointer and
// a size rather than a span keep the sources valid C++17, the default of the compilers
// judge systems build a single-file checker with.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Stores up to `size` bytes at `into` and returns how many were stored; 0 means the end
    // of the data, or a failure if failure() names one.
    virtual std::size_t read(char* into, std::size_t size) = 0;
    virtual std::optional<ReadFailure> failure() const = 0;
};

}  // namespace dovu
