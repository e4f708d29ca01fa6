#pragma once

#include "strict_task_reader.hpp"

namespace dovu {

// The test on standard input read by `reader` to its end, or to its first fault; false
// when standard input cannot be read.
bool read_standard_input(StrictTaskReader& reader);

}  // namespace dovu
