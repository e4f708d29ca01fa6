#pragma once

#include <optional>
#include <variant>

#include "byte_source.hpp"

namespace dovu {

// A file opened for reading, read straight through its descriptor.
class FileSource : public ByteSource {
public:
    // The open file, or why it cannot be read. Only a regular file is ever opened, so a FIFO
    // or a device can neither keep the caller waiting nor be set going.
    static std::variant<FileSource, ReadFailure> open(const char* path);
    // Standard input, which may be a pipe. It is not ours to close.
    static FileSource standard_input() { return FileSource(0, false); }

    FileSource(FileSource&& other) noexcept;
    FileSource& operator=(FileSource&&) = delete;
    ~FileSource() override;

    std::size_t read(char* into, std::size_t size) override;
    std::optional<ReadFailure> failure() const override { return failure_; }
    // To tell which file it is, whatever name it was opened by.
    int descriptor() const { return fd_; }

private:
    FileSource(int fd, bool owned) : fd_(fd), owned_(owned) {}

    int fd_;
    bool owned_;
    std::optional<ReadFailure> failure_;
};

}  // namespace dovu
