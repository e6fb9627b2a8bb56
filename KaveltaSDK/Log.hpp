#pragma once
// The library's diagnostic lines: plain lines on standard output. The line is
// written as given (never used as a format). Tokens, keys and the app key
// never reach it.
#include <string_view>

namespace kavelta {

void log(std::string_view line);

} // namespace kavelta
