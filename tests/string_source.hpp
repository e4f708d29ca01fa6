#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "byte_source.hpp"
#include "memory_source.hpp"

namespace dovu::test_support {

// How a source can give out: through the fault of the file, or of the machine.
inline const ReadFailure permission_denied{ReadFailure::Cause::unreadable_file,
                                           "Permission denied"};
inline const ReadFailure io_error{ReadFailure::Cause::machine_fault, "Input/output error"};

// Serves a string at most `chunk` bytes per read, so tests reach every buffer boundary;
// with `fail_at_end` the source gives out with that failure instead of a clean end.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string text, std::size_t chunk = 1 << 20,
                          std::optional<ReadFailure> fail_at_end = std::nullopt)
        : text_(std::move(text)), chunk_(chunk), fail_at_end_(std::move(fail_at_end)) {}
    // The source reads the string it holds, which must not move.
    StringSource(const StringSource&) = delete;
    StringSource& operator=(const StringSource&) = delete;

    std::size_t read(char* into, std::size_t size) override {
        const std::size_t n = rest_.read(into, std::min(size, chunk_));
        ended_ = n == 0;
        return n;
    }
    std::optional<ReadFailure> failure() const override {
        return ended_ ? fail_at_end_ : std::nullopt;
    }

private:
    std::string text_;
    MemorySource rest_{text_};
    std::size_t chunk_;
    std::optional<ReadFailure> fail_at_end_;
    bool ended_ = false;
};

}  // namespace dovu::test_support
