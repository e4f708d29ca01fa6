// Reads and parses dovu.inp and the first N values of dovu.out (or the first line when
// the answer is "NO SOLUTION") the way the checker does, and nothing else: the floor no
// checker can go below.

#include <cstdio>
#include <variant>

#include "file_source.hpp"
#include "judge_answer.hpp"
#include "read_task.hpp"

int main() {
    auto task_file = dovu::FileSource::open("dovu.inp");
    auto answer_file = dovu::FileSource::open("dovu.out");
    if (task_file.index() != 0 || answer_file.index() != 0) {
        return 1;
    }
    dovu::TextReader task_text(std::get<dovu::FileSource>(task_file));
    const dovu::TaskResult task = dovu::read_task(task_text);
    if (!std::holds_alternative<dovu::Task>(task)) {
        return 1;
    }
    dovu::TextReader answer_text(std::get<dovu::FileSource>(answer_file));
    std::int64_t sum = 0;
    for (std::int64_t k = 1; k <= std::get<dovu::Task>(task).N(); ++k) {
        const auto integer = answer_text.next_integer();
        if (!integer || integer->status != dovu::IntegerStatus::ok) {
            break;
        }
        sum += integer->value;
    }
    std::printf("%lld\n", static_cast<long long>(sum));
    return 0;
}
