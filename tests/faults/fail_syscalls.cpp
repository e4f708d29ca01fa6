// fail_syscalls <errno> <call>[,<call>...] <program> [<argument>...]
//
// Runs the program with each named system call failing at once with that errno, as a
// sandbox's seccomp filter makes openat2 fail with ENOSYS or EPERM, or as a failing machine
// makes any call fail. Exits with 77 where it cannot set the filter up, so that a test can
// skip.

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int cannot_set_up = 77;

struct Named {
    std::string_view name;
    int number;
};

constexpr Named errors[] = {{"ENOSYS", ENOSYS}, {"EPERM", EPERM},   {"EINTR", EINTR},
                            {"EIO", EIO},       {"ENOMEM", ENOMEM}, {"EMFILE", EMFILE},
                            {"ENFILE", ENFILE}, {"EACCES", EACCES}};

#if defined(__x86_64__)
constexpr unsigned architecture = AUDIT_ARCH_X86_64;
constexpr Named calls[] = {
    {"openat", SYS_openat},   {"openat2", 437},
    {"open", SYS_open},       {"newfstatat", SYS_newfstatat},
    {"fstat", SYS_fstat},     {"statx", SYS_statx},
    {"read", SYS_read},       {"readlinkat", SYS_readlinkat},
    {"fstatfs", SYS_fstatfs}, {"statfs", SYS_statfs},
};
#endif

int number_of(std::string_view name, const auto& table) {
    for (const Named& entry : table) {
        if (entry.name == name) {
            return entry.number;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
#if !defined(__x86_64__)
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "fail_syscalls: only x86_64 is known\n");
    return cannot_set_up;
#else
    if (argc < 4) {
        std::fprintf(stderr, "usage: fail_syscalls <errno> <call>[,<call>...] <program> ...\n");
        return 2;
    }
    const int error = number_of(argv[1], errors);
    if (error < 0) {
        std::fprintf(stderr, "fail_syscalls: unknown errno %s\n", argv[1]);
        return 2;
    }
    // Other architectures' calls pass; this one's named calls fail, the rest pass.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    std::istringstream names(argv[2]);
    for (std::string name; std::getline(names, name, ',');) {
        const int call = number_of(name, calls);
        if (call < 0) {
            std::fprintf(stderr, "fail_syscalls: unknown call %s\n", name.c_str());
            return 2;
        }
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        filter.push_back(
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::fprintf(stderr, "fail_syscalls: cannot set the filter: %s\n", std::strerror(errno));
        return cannot_set_up;
    }
    ::execv(argv[3], argv + 3);
    std::fprintf(stderr, "fail_syscalls: cannot run %s: %s\n", argv[3], std::strerror(errno));
    return 127;
#endif
}
