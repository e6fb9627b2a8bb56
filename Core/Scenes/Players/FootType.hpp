#pragma once
// A player's preferred foot, from the stored player's `pie`. Only the exact
// raw values name a foot; the player detail shows anything else as not available.
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class FootType { both, left, notAvailable, right };

CORE_EXPORT const char* toRaw(FootType foot);
CORE_EXPORT std::optional<FootType> footTypeFromRaw(std::string_view raw);
// What the player detail shows: the foot, or `notAvailable`.
CORE_EXPORT FootType footTypeShown(std::string_view raw);
// The localised text of "foot_" followed by the raw value.
CORE_EXPORT std::string footTypeText(FootType foot);

} // namespace drovo
