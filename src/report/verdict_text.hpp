#pragma once

#include <string>

#include "verdict.hpp"

namespace dovu {

// The verdict as the checker prints it on standard output.
std::string verdict_text(const Verdict& verdict);

}  // namespace dovu
