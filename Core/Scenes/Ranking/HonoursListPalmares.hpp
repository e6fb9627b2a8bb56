#pragma once
// One coach of the league's hall of fame, and the order the list shows them in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"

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

} // namespace drovo
