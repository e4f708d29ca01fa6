#include "file_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dovu {
namespace {

ReadFailure failure_of(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case EISDIR:
        case EACCES:
        case EPERM:
        case ENXIO:
        case ENODEV:
            return {ReadFailure::Cause::unreadable_file, std::strerror(error)};
        default:
            return {ReadFailure::Cause::machine_fault, std::strerror(error)};
    }
}

ReadFailure not_regular(const struct stat& info) {
    return {ReadFailure::Cause::unreadable_file,
            S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file"};
}

}  // namespace

std::variant<FileSource, ReadFailure> FileSource::open(const char* path) {
    // Looked at before it is opened: opening a FIFO waits for a writer, opening a device
    // can set it going.
    struct stat info {};
    if (::stat(path, &info) != 0) {
        return failure_of(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return not_regular(info);
    }
    // Without blocking all the same, in case the path no longer names the file looked at.
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return failure_of(errno);
    }
    FileSource file(fd, true);
    if (::fstat(fd, &info) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        return failure_of(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return not_regular(info);
    }
    return file;
}

FileSource::FileSource(FileSource&& other) noexcept
    : fd_(other.fd_), owned_(other.owned_), failure_(std::move(other.failure_)) {
    other.owned_ = false;
}

FileSource::~FileSource() {
    if (owned_) {
        ::close(fd_);
    }
}

std::size_t FileSource::read(char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        // An open file that stops giving its bytes is the machine's failure, whatever errno.
        if (errno != EINTR) {
            failure_ = ReadFailure{ReadFailure::Cause::machine_fault, std::strerror(errno)};
            return 0;
        }
    }
}

}  // namespace dovu
