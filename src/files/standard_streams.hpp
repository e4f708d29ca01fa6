#pragma once

namespace dovu {

enum class StandardStreams { open, input_was_closed, cannot_be_filled };

// Puts /dev/null, read-only, on each of descriptors 0, 1 and 2 that is closed, before any
// file is opened: otherwise the first file opened would take the place of a standard stream
// and be read or written as one. The filler reads as empty and refuses writes, as the
// closed descriptor did. Says whether standard input was closed, or that a closed
// descriptor could not be filled. On Windows it puts standard input and output in binary
// mode instead, so that their bytes pass unchanged.
StandardStreams fill_closed_standard_streams();

}  // namespace dovu
