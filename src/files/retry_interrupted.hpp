#pragma once

#include <cerrno>

namespace dovu {

// Calls `call`, a system call returning -1 with errno on failure, again while `again` holds
// of its errno, but only so often: a machine whose calls never complete is failing, and the
// run must end saying so rather than wait to be killed. Past the last try the failure is
// the last errno.
template <typename Call, typename Again>
auto retry_while(Call call, Again again) {
    constexpr int tries = 64;
    auto result = call();
    for (int k = 1; k < tries && result < 0 && again(errno); ++k) {
        result = call();
    }
    return result;
}

// A call interrupted by a signal is tried again; past the last try the failure is EINTR, a
// fault of the machine.
template <typename Call>
auto retry_interrupted(Call call) {
    return retry_while(call, [](int error) { return error == EINTR; });
}

}  // namespace dovu
