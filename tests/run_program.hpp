#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dovu::test_support {

struct Run {
    int exit_status = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peak_memory_kib = 0;
};

std::string read_file(const std::filesystem::path& path);

// Runs `program` with `args` in `directory`, standard input read from `input`, and collects
// what it printed, how it ended and its peak resident memory.
Run run_program(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& directory,
                const std::filesystem::path& input = "/dev/null");

// A fresh empty directory, removed with everything in it when the value goes away.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

}  // namespace dovu::test_support
