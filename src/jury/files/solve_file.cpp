#include "solve_file.hpp"

#include "file_source.hpp"

namespace dovu {

SolveOutcome solve_file(const char* path) {
    auto file = path != nullptr
                    ? FileSource::open(path)
                    : std::variant<FileSource, ReadFailure>(FileSource::standard_input());
    if (const auto* failure = std::get_if<ReadFailure>(&file)) {
        return TaskError{"cannot open: " + failure->reason};
    }
    TextReader task_text(std::get<FileSource>(file));
    return solve(task_text);
}

}  // namespace dovu
