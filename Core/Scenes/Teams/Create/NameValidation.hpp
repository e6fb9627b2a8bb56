#pragma once
// The name rule of teams and leagues: the whole text is `min` to `max`
// characters, each an ASCII letter, an ASCII digit, a hyphen or a space.
#include <cstddef>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT bool isValidName(std::string_view text, std::size_t min, std::size_t max);

} // namespace drovo
