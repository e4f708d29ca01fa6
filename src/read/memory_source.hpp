#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "byte_source.hpp"

namespace dovu {

// Bytes already in memory as a source, so that text the jury tools write can be read back
// by the same rules as a file.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}

    std::size_t read(std::span<char> into) override {
        const std::size_t n = std::min(into.size(), rest_.size());
        std::copy_n(rest_.data(), n, into.data());
        rest_.remove_prefix(n);
        return n;
    }
    std::optional<ReadFailure> failure() const override { return std::nullopt; }

private:
    std::string_view rest_;
};

}  // namespace dovu
