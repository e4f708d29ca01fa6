#include "file_source.hpp"

#if defined(_WIN32)
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

#include "retry_interrupted.hpp"

namespace dovu {

ReadFailure open_failure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
        case EISDIR:
        case EACCES:
        case EPERM:
        case EXDEV:
        case ENXIO:
        case ENODEV:
            return {ReadFailure::Cause::unreadable_file, std::strerror(error)};
        default:
            return {ReadFailure::Cause::machine_fault, std::strerror(error)};
    }
}

ReadFailure not_regular_file(bool directory) {
    return {ReadFailure::Cause::unreadable_file,
            directory ? std::strerror(EISDIR) : "Not a regular file"};
}

FileSource::FileSource(FileSource&& other) noexcept
    : file_(other.file_),
      owned_(other.owned_),
      id_(other.id_),
      failure_(std::move(other.failure_)) {
    other.owned_ = false;
}

#if defined(_WIN32)

std::variant<FileSource, ReadFailure> FileSource::open(const char* path) {
    // Looked at before it is opened: a device name such as CON would wait for the console.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) {
        return open_failure(ENOENT);
    }
    if (error) {
        return ReadFailure{ReadFailure::Cause::machine_fault, error.message()};
    }
    if (type != fs::file_type::regular) {
        return not_regular_file(type == fs::file_type::directory);
    }
    std::FILE* const file = std::fopen(path, "rb");
    if (file == nullptr) {
        return open_failure(errno);
    }
    return FileSource(file, true);
}

FileSource FileSource::standard_input() {
    return FileSource(stdin, false);
}

FileSource::~FileSource() {
    if (owned_) {
        std::fclose(file_);
    }
}

std::size_t FileSource::read(char* into, std::size_t size) {
    const std::size_t got = std::fread(into, 1, size, file_);
    if (got == 0 && std::ferror(file_)) {
        failure_ = ReadFailure{ReadFailure::Cause::machine_fault, std::strerror(errno)};
    }
    return got;
}

#else

std::variant<FileSource, ReadFailure> FileSource::open(const char* path) {
    // Looked at before it is opened: opening a FIFO waits for a writer, opening a device
    // can set it going.
    struct stat info {};
    if (retry_interrupted([&] { return ::stat(path, &info); }) != 0) {
        return open_failure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return not_regular_file(S_ISDIR(info.st_mode));
    }
    // Without blocking all the same, in case the path no longer names the file looked at.
    const int fd = retry_interrupted(
        [&] { return ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (fd < 0) {
        return open_failure(errno);
    }
    return adopt(fd);
}

std::variant<FileSource, ReadFailure> FileSource::adopt(int fd) {
    FileSource file(fd, true);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        return open_failure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return not_regular_file(S_ISDIR(info.st_mode));
    }
    file.id_ = FileId{static_cast<unsigned long long>(info.st_dev),
                      static_cast<unsigned long long>(info.st_ino)};
    return file;
}

FileSource FileSource::standard_input() {
    return FileSource(0, false);
}

FileSource::~FileSource() {
    if (owned_) {
        ::close(file_);
    }
}

std::size_t FileSource::read(char* into, std::size_t size) {
    const ssize_t got = retry_interrupted([&] { return ::read(file_, into, size); });
    if (got >= 0) {
        return static_cast<std::size_t>(got);
    }
    // An open file that stops giving its bytes is the machine's failure, whatever errno.
    failure_ = ReadFailure{ReadFailure::Cause::machine_fault, std::strerror(errno)};
    return 0;
}

#endif

}  // namespace dovu
