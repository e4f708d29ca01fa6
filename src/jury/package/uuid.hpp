#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dovu {

// A random (version 4) UUID in its usual form, e.g. "0e579570-98fb-4389-96de-f3f52984eca0",
// made from 16 random bytes: their version and variant bits are set, the other 122 kept.
std::string uuid_v4(std::array<std::uint8_t, 16> random);

}  // namespace dovu
