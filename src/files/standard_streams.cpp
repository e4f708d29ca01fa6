#include "standard_streams.hpp"

#include <fcntl.h>

#include <cerrno>

namespace dovu {

StandardStreams fill_closed_standard_streams() {
    bool input_was_closed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // The lower ones are open by now, so the filler gets the lowest free number: fd.
        int filler = -1;
        do {
            filler = ::open("/dev/null", O_RDONLY);
        } while (filler < 0 && errno == EINTR);
        if (filler != fd) {
            return StandardStreams::cannot_be_filled;
        }
        input_was_closed = input_was_closed || fd == 0;
    }
    return input_was_closed ? StandardStreams::input_was_closed : StandardStreams::open;
}

}  // namespace dovu
