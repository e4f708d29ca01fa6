#include "standard_streams.hpp"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#else
#include <fcntl.h>

#include "retry_interrupted.hpp"
#endif

namespace dovu {

#if defined(_WIN32)

// Windows gives a program no closed descriptor that a file could take; its streams translate
// line ends instead, which would change the bytes a test or an answer holds.
StandardStreams fill_closed_standard_streams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    return StandardStreams::open;
}

#else

StandardStreams fill_closed_standard_streams() {
    bool input_was_closed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) {
            continue;
        }
        // The lower ones are open by now, so the filler gets the lowest free number: fd.
        const int filler = retry_interrupted([] { return ::open("/dev/null", O_RDONLY); });
        if (filler != fd) {
            return StandardStreams::cannot_be_filled;
        }
        input_was_closed = input_was_closed || fd == 0;
    }
    return input_was_closed ? StandardStreams::input_was_closed : StandardStreams::open;
}

#endif

}  // namespace dovu
