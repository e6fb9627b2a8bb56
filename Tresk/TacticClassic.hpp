#pragma once
// A classic formation: the three outfield line counts (the goalkeeper is implied).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "TreskExport.hpp"

namespace tresk {

struct TRESK_EXPORT TacticClassic {
    std::int32_t defenders = 0;
    std::int32_t midfielders = 0;
    std::int32_t strikers = 0;

    bool operator==(const TacticClassic& other) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;
};

// Reads a classic formation code: exactly three decimal digits adding up to 10.
TRESK_EXPORT std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> toTacticNumbers(std::string_view code);

} // namespace tresk
