#pragma once

#include <cstdio>
#include <optional>
#include <variant>

#include "byte_source.hpp"

namespace dovu {

// A file, whatever name or descriptor it is reached by.
struct FileId {
    unsigned long long device;
    unsigned long long inode;
    bool operator==(const FileId& other) const {
        return device == other.device && inode == other.inode;
    }
};

// A file opened for reading, read straight through its descriptor; on Windows, which has no
// such descriptors, through the C library's streams.
class FileSource : public ByteSource {
public:
    // The open file, or why it cannot be read. Only a regular file is ever opened, so a FIFO
    // or a device can neither keep the caller waiting nor be set going.
    static std::variant<FileSource, ReadFailure> open(const char* path);
    // Standard input, which may be a pipe. It is not ours to close.
    static FileSource standard_input();
#if !defined(_WIN32)
    // Takes over `fd`, opened for reading without blocking, as the regular file it must be.
    static std::variant<FileSource, ReadFailure> adopt(int fd);
#endif

    FileSource(FileSource&& other) noexcept;
    FileSource& operator=(FileSource&&) = delete;
    ~FileSource() override;

    std::size_t read(char* into, std::size_t size) override;
    std::optional<ReadFailure> failure() const override {
        return failure_;
    }
    // Which file it is, whatever name it was opened by; unknown for standard input and on
    // Windows.
    std::optional<FileId> id() const {
        return id_;
    }

private:
#if defined(_WIN32)
    using Handle = std::FILE*;
#else
    using Handle = int;
#endif

    FileSource(Handle file, bool owned) : file_(file), owned_(owned) {}

    Handle file_;
    bool owned_;
    std::optional<FileId> id_;
    std::optional<ReadFailure> failure_;
};

// Why a file could not be opened, from the errno of the call that failed: whatever names no
// readable regular file (missing, a dangling link or a loop, a name too long to exist, closed
// to us, refused by the rules a name is followed by) is the file's; anything else is the
// machine's.
ReadFailure open_failure(int error);

// A file that is there but is no regular file.
ReadFailure not_regular_file(bool directory);

}  // namespace dovu
