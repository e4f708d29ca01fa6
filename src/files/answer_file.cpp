#include "answer_file.hpp"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#include <sys/vfs.h>
#endif
#endif

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "retry_interrupted.hpp"

namespace dovu {

#if defined(_WIN32)

std::variant<FileSource, ReadFailure> open_answer(const char* path) {
    return FileSource::open(path);
}

#else

#if !defined(O_PATH)
#define O_PATH O_RDONLY
#endif

namespace {

// An open descriptor, closed when the value goes; by default the working directory.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, AT_FDCWD)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, AT_FDCWD); }

private:
    int fd_ = AT_FDCWD;
};

// The directory an answer is named in, with its trailing slash, or empty for the working
// directory; and the answer's own name within it.
struct NamedIn {
    std::string directory;
    std::string name;
};

NamedIn split_answer_path(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {"", std::string(path)};
    }
    return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

// Looked at before it is opened, as FileSource::open looks, so that no FIFO or device is
// ever opened; opened without blocking all the same, for the name is followed again.
constexpr int answer_open_flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

#if defined(__linux__)

// Where the headers are older than the call, its number on the architectures that share
// the one table; elsewhere the kernel's rules are not asked for.
#if defined(SYS_openat2)
#define DOVU_OPENAT2 SYS_openat2
#elif defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__) || \
    defined(__riscv) || defined(__powerpc__) || defined(__s390__)
#define DOVU_OPENAT2 437
#endif

#if defined(DOVU_OPENAT2)

// As <linux/openat2.h> has them, which the older headers of some judges lack.
struct OpenHow {
    std::uint64_t flags;
    std::uint64_t mode;
    std::uint64_t resolve;
};
constexpr std::uint64_t resolve_no_magic_links = 0x02;
constexpr std::uint64_t resolve_beneath = 0x08;

// Beneath a directory, the kernel refuses with EAGAIN a `..` it cannot vouch for while
// anything on the machine is renamed; asked again it mostly can.
int open_resolved(int directory, const std::string& name, int flags, std::uint64_t resolve) {
    const OpenHow how{static_cast<std::uint64_t>(flags), 0, resolve};
    const auto open = [&] {
        return ::syscall(DOVU_OPENAT2, directory, name.c_str(), &how, sizeof how);
    };
    return static_cast<int>(
        retry_while(open, [](int error) { return error == EINTR || error == EAGAIN; }));
}

// Empty where openat2 is missing from the kernel, refused to us by a sandbox's filter, or
// cannot vouch for a `..` however often asked, none of which says anything of the path;
// otherwise why the answer cannot be opened.
std::optional<std::variant<FileSource, ReadFailure> > kernel_refusal(int error) {
    if (error == ENOSYS || error == EPERM || error == EAGAIN) {
        return std::nullopt;
    }
    return open_failure(error);
}

// Empty where the kernel cannot open by these rules.
std::optional<std::variant<FileSource, ReadFailure> > open_answer_by_kernel(const char* path) {
    const NamedIn answer = split_answer_path(path);
    Descriptor directory;
    if (!answer.directory.empty()) {
        const int fd = open_resolved(AT_FDCWD, answer.directory, O_PATH | O_DIRECTORY | O_CLOEXEC,
                                     resolve_no_magic_links);
        if (fd < 0) {
            return kernel_refusal(errno);
        }
        directory = Descriptor(fd);
    }
    constexpr std::uint64_t beneath = resolve_beneath | resolve_no_magic_links;
    const int looked_at = open_resolved(directory.get(), answer.name, O_PATH | O_CLOEXEC, beneath);
    if (looked_at < 0) {
        return kernel_refusal(errno);
    }
    {
        const Descriptor closed_after(looked_at);
        struct stat info {};
        if (::fstat(looked_at, &info) != 0) {
            return open_failure(errno);
        }
        if (!S_ISREG(info.st_mode)) {
            return not_regular_file(S_ISDIR(info.st_mode));
        }
    }
    const int fd = open_resolved(directory.get(), answer.name, answer_open_flags, beneath);
    if (fd < 0) {
        return kernel_refusal(errno);
    }
    return FileSource::adopt(fd);
}

#endif

constexpr long proc_filesystem = 0x9fa0;

// Magic links are found in /proc alone, and every link there is taken for one: there, a
// link can stand for an open file rather than name one. Empty, with errno, on failure.
std::optional<bool> in_proc(int directory) {
    struct statfs info {};
    const int got = directory == AT_FDCWD ? ::statfs(".", &info) : ::fstatfs(directory, &info);
    if (got != 0) {
        return std::nullopt;
    }
    return info.f_type == proc_filesystem;
}

#else

std::optional<bool> in_proc(int) {
    return false;
}

#endif

// As many as the kernel follows before it calls the path a loop.
constexpr int links_followed_at_most = 40;

std::variant<std::string, ReadFailure> read_link(int directory, const std::string& name) {
    const std::optional<bool> magic = in_proc(directory);
    if (!magic) {
        return open_failure(errno);
    }
    if (*magic) {
        return open_failure(ELOOP);
    }
    std::array<char, 4096> target{};
    const ssize_t length = retry_interrupted(
        [&] { return ::readlinkat(directory, name.c_str(), target.data(), target.size()); });
    if (length < 0) {
        return open_failure(errno);
    }
    if (length == 0 || static_cast<std::size_t>(length) == target.size()) {
        return open_failure(length == 0 ? ENOENT : ENAMETOOLONG);
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

// Adds the names of `path` to those still to follow, the first of them to be followed next.
// A trailing slash asks for a directory, as a "." after the last name does.
void follow_next(std::vector<std::string>& names, std::string_view path) {
    std::vector<std::string> added;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            added.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    if (!added.empty() && path.back() == '/') {
        added.emplace_back(".");
    }
    names.insert(names.end(), added.rbegin(), added.rend());
}

enum class Goal { directory, file };

// Follows `path` from `start` one name at a time, reading each link and following its
// target by hand. Beneath `start`, an absolute target or a `..` above `start` is refused, and
// a `..` goes back to the directory the walk came from rather than to wherever that one's
// parent is by then, so that no directory moved meanwhile leads out. Reaches the directory
// `path` names, or the regular file, opened with answer_open_flags.
std::variant<Descriptor, ReadFailure> walk(Descriptor start, std::string_view path, bool beneath,
                                           Goal goal) {
    std::vector<Descriptor> trail;  // from the start to where the walk is; one unless beneath
    trail.push_back(std::move(start));
    std::vector<std::string> names;
    int links = 0;
    const auto start_at_root = [&]() -> std::optional<ReadFailure> {
        if (beneath) {
            return open_failure(EXDEV);
        }
        const int fd =
            retry_interrupted([] { return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) {
            return open_failure(errno);
        }
        trail.back() = Descriptor(fd);
        return std::nullopt;
    };
    if (!path.empty() && path.front() == '/') {
        if (const auto refused = start_at_root()) {
            return *refused;
        }
    }
    follow_next(names, path);
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        const int at = trail.back().get();
        if (name == ".") {
            continue;
        }
        if (name == ".." && beneath) {
            if (trail.size() == 1) {
                return open_failure(EXDEV);
            }
            trail.pop_back();
            continue;
        }
        if (name != "..") {
            struct stat info {};
            if (retry_interrupted(
                    [&] { return ::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW); }) != 0) {
                return open_failure(errno);
            }
            if (S_ISLNK(info.st_mode)) {
                if (++links > links_followed_at_most) {
                    return open_failure(ELOOP);
                }
                auto target = read_link(at, name);
                if (const auto* failure = std::get_if<ReadFailure>(&target)) {
                    return *failure;
                }
                const std::string& text = std::get<std::string>(target);
                if (text.front() == '/') {
                    if (const auto refused = start_at_root()) {
                        return *refused;
                    }
                }
                follow_next(names, text);
                continue;
            }
            if (!S_ISDIR(info.st_mode)) {
                if (!names.empty() || goal == Goal::directory) {
                    return open_failure(ENOTDIR);
                }
                if (!S_ISREG(info.st_mode)) {
                    return not_regular_file(false);
                }
                const int fd = retry_interrupted(
                    [&] { return ::openat(at, name.c_str(), answer_open_flags | O_NOFOLLOW); });
                if (fd < 0) {
                    return open_failure(errno);
                }
                return Descriptor(fd);
            }
        }
        const int fd = retry_interrupted([&] {
            return ::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        });
        if (fd < 0) {
            return open_failure(errno);
        }
        if (beneath) {
            trail.emplace_back(fd);
        } else {
            trail.back() = Descriptor(fd);
        }
    }
    if (goal == Goal::file) {
        return not_regular_file(true);
    }
    return std::move(trail.back());
}

}  // namespace

std::variant<FileSource, ReadFailure> open_answer_name_by_name(const char* path) {
    const NamedIn answer = split_answer_path(path);
    auto directory = answer.directory.empty()
                         ? std::variant<Descriptor, ReadFailure>(Descriptor())
                         : walk(Descriptor(), answer.directory, false, Goal::directory);
    if (const auto* failure = std::get_if<ReadFailure>(&directory)) {
        return *failure;
    }
    auto file = walk(std::move(std::get<Descriptor>(directory)), answer.name, true, Goal::file);
    if (const auto* failure = std::get_if<ReadFailure>(&file)) {
        return *failure;
    }
    return FileSource::adopt(std::get<Descriptor>(file).release());
}

std::variant<FileSource, ReadFailure> open_answer(const char* path) {
#if defined(DOVU_OPENAT2)
    if (auto opened = open_answer_by_kernel(path)) {
        return std::move(*opened);
    }
#endif
    return open_answer_name_by_name(path);
}

#endif

}  // namespace dovu
