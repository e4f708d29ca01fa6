// generate_task FAMILY N M SEED DIR: writes DIR/dovu.inp and a valid answer DIR/dovu.out.
// generate_task --list: prints the name of every family, one a line.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "benchmark_families.hpp"
#include "task_text.hpp"

namespace {

template <typename Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const dovu::generate::Family family : dovu::generate::all_families) {
            std::puts(std::string(dovu::generate::family_name(family)).c_str());
        }
        return 0;
    }
    std::int32_t N = 0;
    std::int64_t M = 0;
    std::uint64_t seed = 0;
    const auto family = argc == 6 ? dovu::generate::family_named(argv[1]) : std::nullopt;
    if (!family || !parse(argv[2], N) || !parse(argv[3], M) || !parse(argv[4], seed) || N < 2 ||
        M < N) {
        std::fprintf(stderr,
                     "usage: generate_task FAMILY N M SEED DIR  (2 <= N <= M)\n"
                     "       generate_task --list\n");
        return 2;
    }
    const dovu::generate::GeneratedTask generated =
        dovu::generate::benchmark_task(*family, N, M, seed);
    const std::string dir = argv[5];
    if (!write(dir + "/dovu.inp", dovu::generate::task_text(generated.task)) ||
        !write(dir + "/dovu.out", dovu::generate::answer_text(generated))) {
        std::fprintf(stderr, "generate_task: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
