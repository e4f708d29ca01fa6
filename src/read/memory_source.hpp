#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "byte_source.hpp"

namespace dovu {

// Bytes already in memory as a source, so that text the jury tools write can be read back
// by the same rules as a file.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}

    std::size_t read(char* into, std::size_t size) override {
        const std::size_t n = std::min(size, rest_.size());
        std::copy_n(rest_.data(), n, into);
        rest_.remove_prefix(n);
        return n;
    }
    std::optional<ReadFailure> failure() const override { return std::nullopt; }

private:
    std::string_view rest_;
};

}  // namespace dovu
