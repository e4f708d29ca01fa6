// fail_syscalls <call>[:<argument>&<mask>]=<errno>[,...] <program> [<argument>...]
//
// Runs the program with each named system call failing at once with its errno, as a
// sandbox's seccomp filter makes openat2 fail with ENOSYS or EPERM, or as a failing machine
// makes any call fail; with an argument and a mask, only the calls whose argument of that
// number (from 0) has one of the mask's bits, so that `newfstatat:3&0x100=EIO` fails only
// the looks that do not follow links. Exits with 77 where it cannot set the filter up, so
// that a test can skip.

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
#include <optional>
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

constexpr Named errors[] = {{"ENOSYS", ENOSYS}, {"EPERM", EPERM},   {"EAGAIN", EAGAIN},
                            {"EINTR", EINTR},   {"EIO", EIO},       {"ENOMEM", ENOMEM},
                            {"EMFILE", EMFILE}, {"ENFILE", ENFILE}, {"EACCES", EACCES}};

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

struct Rule {
    int call;
    int argument = -1;  // none
    unsigned mask = 0;
    int error;
};

// One rule as the command line writes it, or nothing.
std::optional<Rule> rule_of(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    std::string call = text.substr(0, equals);
    Rule rule{-1, -1, 0, number_of(text.substr(equals + 1), errors)};
    if (const std::size_t colon = call.find(':'); colon != std::string::npos) {
        const std::size_t amp = call.find('&', colon);
        if (amp == std::string::npos) {
            return std::nullopt;
        }
        rule.argument = std::stoi(call.substr(colon + 1, amp - colon - 1));
        rule.mask = static_cast<unsigned>(std::stoul(call.substr(amp + 1), nullptr, 0));
        call.resize(colon);
    }
    rule.call = number_of(call, calls);
    if (rule.call < 0 || rule.error < 0 || rule.argument > 5) {
        return std::nullopt;
    }
    return rule;
}

void add(std::vector<sock_filter>& filter, const Rule& rule) {
    const auto number = static_cast<unsigned>(rule.call);
    const sock_filter fail =
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(rule.error));
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    if (rule.argument < 0) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1));
        filter.push_back(fail);
        return;
    }
    // The argument's low 32 bits, which hold every flag these calls take.
    const auto low_word = static_cast<unsigned>(offsetof(seccomp_data, args) +
                                                8 * static_cast<unsigned>(rule.argument));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 4));
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, low_word));
    filter.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, rule.mask));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0));
    filter.push_back(fail);
}

}  // namespace

int main(int argc, char** argv) {
#if !defined(__x86_64__)
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "fail_syscalls: only x86_64 is known\n");
    return cannot_set_up;
#else
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: fail_syscalls <call>[:<argument>&<mask>]=<errno>[,...] <program> "
                     "...\n");
        return 2;
    }
    // Other architectures' calls pass; this one's named calls fail, the rest pass.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    std::istringstream rules(argv[1]);
    for (std::string text; std::getline(rules, text, ',');) {
        const std::optional<Rule> rule = rule_of(text);
        if (!rule) {
            std::fprintf(stderr, "fail_syscalls: cannot read the rule %s\n", text.c_str());
            return 2;
        }
        add(filter, *rule);
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::fprintf(stderr, "fail_syscalls: cannot set the filter: %s\n", std::strerror(errno));
        return cannot_set_up;
    }
    ::execv(argv[2], argv + 2);
    std::fprintf(stderr, "fail_syscalls: cannot run %s: %s\n", argv[2], std::strerror(errno));
    return 127;
#endif
}
