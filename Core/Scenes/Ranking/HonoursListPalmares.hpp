#pragma once
// One coach of the league's hall of fame, the order the list shows them in,
// and the badge class of a row with its colours.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct HonoursListPalmares {
    std::int64_t managerId = 0;
    std::int64_t leagueId = 0;
    std::string managerName;
    std::int64_t numberOfTrophies = 0;
    std::string firstSeason;
    std::string lastSeason;
    std::int64_t numberOfSeasons = 0;
    bool operator==(const HonoursListPalmares&) const = default;
};

// Most trophies first; equal counts keep the server's order. No list is an empty one.
CORE_EXPORT std::vector<HonoursListPalmares> palmaresOrder(std::optional<std::vector<HonoursListPalmares>> list);

enum class HonoursListPalmaresType { gold = 0, silver = 1, bronze = 2, standard = 3 };

// None outside 0...3.
CORE_EXPORT std::optional<HonoursListPalmaresType> honoursListPalmaresTypeFromRaw(std::int64_t raw);
// (fill, border) of the badge.
CORE_EXPORT std::pair<ui::Color, ui::Color> badgeColors(HonoursListPalmaresType type);
// The badge of each row of an ordered list: the rank of its count among the
// distinct counts (equal counts share one), capped at `standard`.
CORE_EXPORT std::vector<HonoursListPalmaresType> palmaresTypes(const std::vector<HonoursListPalmares>& ordered);

} // namespace drovo
