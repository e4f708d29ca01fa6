#include "judge_files.hpp"

#include <string>
#include <string_view>
#include <variant>

#include "answer_file.hpp"
#include "file_source.hpp"
#include "judge.hpp"

namespace dovu {
namespace {

using Opened = std::variant<FileSource, ReadFailure>;

Report cannot_open(const char* path, const ReadFailure& failure) {
    return judge_failure(std::string("cannot open ") + path + ": " + failure.reason);
}

// A named output that is the jury's answer by another name, a link of either kind, was left
// there to be judged as the jury's. The same name given for both is the judge's own choice,
// as a setter makes to check a jury answer.
bool is_jury_answer_renamed(const char* contestant_path, const FileSource& contestant,
                            const char* jury_path, const FileSource& jury) {
    return contestant.id() && contestant.id() == jury.id() &&
           std::string_view(contestant_path) != jury_path;
}

}  // namespace

Report judge_files(const char* task_path, const char* jury_path, const char* contestant_path,
                   const ReadingRules& rules) {
    Opened contestant_file = contestant_path != nullptr ? open_answer(contestant_path)
                                                        : Opened(FileSource::standard_input());
    Opened task_file = FileSource::open(task_path);
    Opened jury_file = FileSource::open(jury_path);
    if (const auto* failure = std::get_if<ReadFailure>(&task_file)) {
        return cannot_open(task_path, *failure);
    }
    if (const auto* failure = std::get_if<ReadFailure>(&jury_file)) {
        return cannot_open(jury_path, *failure);
    }
    // Standard input the judges set up, and the ICPC tools give the jury's answer there to
    // check it against itself; it can do no harm, as the answer is judged on its own either
    // way.
    if (const auto* contestant = std::get_if<FileSource>(&contestant_file);
        contestant_path != nullptr && contestant != nullptr &&
        is_jury_answer_renamed(contestant_path, *contestant, jury_path,
                               std::get<FileSource>(jury_file))) {
        contestant_file = ReadFailure{ReadFailure::Cause::unreadable_file, "the jury's answer"};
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
