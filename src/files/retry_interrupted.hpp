#pragma once

#include <cerrno>

namespace dovu {

// Calls `call`, a system call returning -1 with errno on failure, again while a signal
// interrupts it, but only so often: a machine whose calls never complete is failing, and the
// run must end saying so rather than wait to be killed. Past the last try the failure is
// EINTR, a fault of the machine.
template <typename Call>
auto retry_interrupted(Call call) {
    constexpr int tries = 64;
    auto result = call();
    for (int k = 1; k < tries && result < 0 && errno == EINTR; ++k) {
        result = call();
    }
    return result;
}

}  // namespace dovu
