#pragma once

#include <cstddef>
#include <span>

namespace dovu {

// Where the judging reads its bytes from: a file, a pipe or, in tests, a string.
// The judging logic does no I/O of its own; it only pulls bytes through this.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of `into` and returns how many bytes were stored; 0 means the end
    // of the data or a read error (see failed()).
    virtual std::size_t read(std::span<char> into) = 0;
    virtual bool failed() const = 0;
};

}  // namespace dovu
