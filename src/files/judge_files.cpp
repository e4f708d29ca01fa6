#include "judge_files.hpp"

#include <string>
#include <variant>

#include "file_source.hpp"
#include "judge.hpp"

namespace dovu {
namespace {

using Opened = std::variant<FileSource, ReadFailure>;

Report cannot_open(const char* path, const ReadFailure& failure) {
    return judge_failure(std::string("cannot open ") + path + ": " + failure.reason);
}

}  // namespace

Report judge_files(const char* task_path, const char* jury_path, const char* contestant_path,
                   const ReadingRules& rules) {
    // The contestant's file comes first, while no file of ours is open that a link into
    // /proc/self/fd could lead to.
    Opened contestant_file = contestant_path != nullptr ? FileSource::open(contestant_path)
                                                        : Opened(FileSource::standard_input());
    Opened task_file = FileSource::open(task_path);
    Opened jury_file = FileSource::open(jury_path);
    if (const auto* failure = std::get_if<ReadFailure>(&task_file)) {
        return cannot_open(task_path, *failure);
    }
    if (const auto* failure = std::get_if<ReadFailure>(&jury_file)) {
        return cannot_open(jury_path, *failure);
    }
    TextReader task(std::get<FileSource>(task_file));
    TextReader jury(std::get<FileSource>(jury_file));
    if (const auto* failure = std::get_if<ReadFailure>(&contestant_file)) {
        if (failure->cause == ReadFailure::Cause::machine_fault) {
            return cannot_open(contestant_path, *failure);
        }
        return report_of(judge(task, &jury, nullptr, rules));
    }
    TextReader contestant(std::get<FileSource>(contestant_file));
    return report_of(judge(task, &jury, &contestant, rules));
}

}  // namespace dovu
