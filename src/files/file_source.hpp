#pragma once

#include <cstdio>
#include <optional>
#include <variant>

#include "byte_source.hpp"

namespace dovu {

// A file opened for reading, read straight through its descriptor; on Windows, which has no
// such descriptors, through the C library's streams.
class FileSource : public ByteSource {
public:
    // The open file, or why it cannot be read. Only a regular file is ever opened, so a FIFO
    // or a device can neither keep the caller waiting nor be set going.
    static std::variant<FileSource, ReadFailure> open(const char* path);
    // Standard input, which may be a pipe. It is not ours to close.
    static FileSource standard_input();

    FileSource(FileSource&& other) noexcept;
    FileSource& operator=(FileSource&&) = delete;
    ~FileSource() override;

    std::size_t read(char* into, std::size_t size) override;
    std::optional<ReadFailure> failure() const override { return failure_; }
#if !defined(_WIN32)
    // To tell which file it is, whatever name it was opened by.
    int descriptor() const {
        return file_;
    }
#endif

private:
#if defined(_WIN32)
    using Handle = std::FILE*;
#else
    using Handle = int;
#endif

    FileSource(Handle file, bool owned) : file_(file), owned_(owned) {}

    Handle file_;
    bool owned_;
    std::optional<ReadFailure> failure_;
};

}  // namespace dovu
