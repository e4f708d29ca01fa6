#pragma once

// The least reading a checker must do: both files mapped whole, integers taken by the
// plainest loop there is, no checks at all. Written apart from the checker, sharing none of
// its code, so that it measures what reading costs rather than how the checker reads.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace reference {

// value[a] - value[b] <= c
struct Triple {
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
};

struct FloorTask {
    std::int32_t N = 0;
    std::int64_t M = 0;
    std::vector<Triple> E;
};

// A whole file mapped read-only; its text is empty when it cannot be mapped.
class MappedFile {
public:
    explicit MappedFile(const char* path) {
        const int fd = open(path, O_RDONLY);
        struct stat status {};
        if (fd >= 0 && fstat(fd, &status) == 0 && status.st_size > 0) {
            size_ = static_cast<std::size_t>(status.st_size);
            data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (data_ == MAP_FAILED) {
                data_ = nullptr;
                size_ = 0;
            }
        }
        if (fd >= 0) {
            close(fd);
        }
    }
    ~MappedFile() {
        if (data_ != nullptr) {
            munmap(data_, size_);
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {static_cast<const char*>(data_), size_}; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// Integers in a text: every byte that is neither a digit nor '-' separates them.
class Integers {
public:
    explicit Integers(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Moves to the start of the next integer; false when there is none.
    bool find() {
        while (p_ != end_ && (*p_ < '0' || *p_ > '9') && *p_ != '-') {
            ++p_;
        }
        return p_ != end_;
    }

    // The next integer, or 0 past the end.
    std::int64_t next() {
        find();
        const bool negative = p_ != end_ && *p_ == '-';
        p_ += negative;
        std::int64_t value = 0;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
            value = value * 10 + (*p_++ - '0');
        }
        return negative ? -value : value;
    }

private:
    const char* p_;
    const char* end_;
};

inline FloorTask read_task(std::string_view text) {
    Integers in(text);
    FloorTask task;
    task.N = static_cast<std::int32_t>(in.next());
    task.M = in.next();
    task.E.reserve(static_cast<std::size_t>(task.M));
    for (std::int64_t k = 0; k < task.M; ++k) {
        const auto a = static_cast<std::int32_t>(in.next());
        const auto b = static_cast<std::int32_t>(in.next());
        const auto c = static_cast<std::int32_t>(in.next());
        task.E.push_back({a, b, c});
    }
    return task;
}

// The first `count` integers of the answer, fewer if it ends before (none for "NO SOLUTION").
inline std::vector<std::int64_t> read_values(std::string_view text, std::int64_t count) {
    Integers in(text);
    std::vector<std::int64_t> values;
    values.reserve(static_cast<std::size_t>(count));
    while (static_cast<std::int64_t>(values.size()) < count && in.find()) {
        values.push_back(in.next());
    }
    return values;
}

}  // namespace reference
