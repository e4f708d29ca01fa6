#pragma once

#include <string>
#include <string_view>

namespace dovu {

// Text from a file made fit for a one-line message: quoted, cut to about 30 characters
// (marked with ...) and with every byte that is not printable ASCII, and every quote and
// backslash, shown as \xHH.
std::string quote_text(std::string_view text);

// The same for the first characters of a text that goes on: always marked with ...
std::string quote_start(std::string_view start);

}  // namespace dovu
