// measure REPEAT PROGRAM: runs PROGRAM (in the current directory, output discarded) REPEAT
// times and prints the median wall seconds and the largest peak resident KiB. Being small
// itself, it lets the child's peak memory be read without a large parent's pages in it.
//
// Before each run it touches and frees, in huge pages, three times as much memory as the
// task and answer files hold. Under a hypervisor that takes back memory the system left
// free for a while, the first program to use that memory again pays for every page, and
// one that reads it at random pays again for mappings made of small pages: timed straight
// after a pause or after a program that freed little, a run could take twice as long as it
// does after one that freed enough, which is how judges run checkers, one after another.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long file_bytes(const char* name) {
    struct stat status {};
    return stat(name, &status) == 0 ? static_cast<long long>(status.st_size) : 0;
}

void warm_memory(std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return;
    }
    madvise(memory, bytes, MADV_HUGEPAGE);
    std::memset(memory, 1, bytes);
    munmap(memory, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    const int repeat = argc == 3 ? std::atoi(argv[1]) : 0;
    if (repeat < 1) {
        std::fprintf(stderr, "usage: measure REPEAT PROGRAM\n");
        return 2;
    }
    const auto warm =
        static_cast<std::size_t>(3 * (file_bytes("dovu.inp") + file_bytes("dovu.out")));
    std::vector<double> walls;
    long peak = 0;
    for (int i = 0; i < repeat; ++i) {
        warm_memory(warm);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(argv[2], argv[2], static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "measure: %s failed\n", argv[2]);
            return 1;
        }
        walls.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peak = std::max(peak, usage.ru_maxrss);
    }
    std::nth_element(walls.begin(), walls.begin() + repeat / 2, walls.end());
    std::printf("%.9f %ld\n", walls[repeat / 2], peak);
    return 0;
}
