#include "protocol_report.hpp"

#include "messages.hpp"

namespace dovu {
namespace {

Result result_of(const Verdict& verdict) {
    if (std::holds_alternative<verdict::Accepted>(verdict)) {
        return Result::accepted;
    }
    if (std::holds_alternative<verdict::NoOutput>(verdict) ||
        std::holds_alternative<verdict::TooFewValues>(verdict) ||
        std::holds_alternative<verdict::ExtraOutput>(verdict)) {
        return Result::presentation_error;
    }
    return Result::wrong_answer;
}

}  // namespace

Report judge_failure(const std::string& message) {
    return {Result::judge_failure, fitted(message), ""};
}

Report report_of(const Outcome& outcome) {
    if (const auto* error = std::get_if<TaskError>(&outcome)) {
        return judge_failure("task file: " + error->message);
    }
    if (const auto* fault = std::get_if<ReadFault>(&outcome)) {
        return judge_failure(std::string(fault->whose == Whose::jury ? "cannot read the jury answer"
                                                                     : "cannot read the output") +
                             ": " + fault->reason);
    }
    const auto& judgement = std::get<Judgement>(outcome);
    if (judgement.whose == Whose::jury) {
        return judge_failure("jury answer rejected: " + judge_message(judgement));
    }
    return {result_of(judgement.verdict), fitted(judge_message(judgement)),
            team_message(judgement.verdict)};
}

}  // namespace dovu
