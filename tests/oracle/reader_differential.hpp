#pragma once

#include <cstddef>
#include <string>

namespace dovu::oracle {

// Reads the bytes once as integers parsed while scanned and once as tokens whose text is
// parsed afterwards, `chunk` bytes per read, and returns where the two first differ, or
// nothing. A token over the length cap ends the comparison: there leading zeros count for
// one and not for the other.
std::string readers_differ(const std::string& bytes, std::size_t chunk);

}  // namespace dovu::oracle
