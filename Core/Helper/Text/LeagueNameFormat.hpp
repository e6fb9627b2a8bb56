#pragma once
// Whether a whole text is a league name: between `min` and `max` characters,
// each an ASCII letter, a digit, a hyphen or a space.
#include <cstddef>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT bool isValidLeagueNameText(std::string_view text, std::size_t min, std::size_t max);

} // namespace drovo
