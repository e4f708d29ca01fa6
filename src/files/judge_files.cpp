#include "judge_files.hpp"

#include <string>
#include <variant>

#include "file_source.hpp"
#include "judge.hpp"

namespace dovu {

Report judge_files(const char* task_path, const char* jury_path, const char* contestant_path) {
    auto task_file = FileSource::open(task_path);
    auto jury_file = FileSource::open(jury_path);
    for (const auto* file : {&task_file, &jury_file}) {
        if (const auto* reason = std::get_if<std::string>(file)) {
            const char* path = file == &task_file ? task_path : jury_path;
            return judge_failure(std::string("cannot open ") + path + ": " + *reason);
        }
    }
    TextReader task(std::get<FileSource>(task_file));
    TextReader jury(std::get<FileSource>(jury_file));
    auto contestant_file =
        contestant_path != nullptr
            ? FileSource::open(contestant_path)
            : std::variant<FileSource, std::string>(FileSource::standard_input());
    auto* contestant_source = std::get_if<FileSource>(&contestant_file);
    if (contestant_source == nullptr) {
        return report_of(judge(task, &jury, nullptr));
    }
    TextReader contestant(*contestant_source);
    return report_of(judge(task, &jury, &contestant));
}

}  // namespace dovu
