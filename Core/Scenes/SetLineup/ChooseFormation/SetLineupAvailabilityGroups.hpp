#pragma once
// The formation chooser's availability table of classic leagues: how many of
// the roster's players are starters, on the bench or unavailable, per classic
// role. Every player falls into exactly one group; a player counts in every
// role column he has.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayerStatus.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A player as the rule reads him.
struct SetLineupAvailabilityPlayer {
    FormationPlayerStatus status = FormationPlayerStatus::noInfo;
    // 1 to 11 a starting place, 12 and above the bench, 0 none.
    std::int64_t teamIndex = 0;
    // Percent.
    std::int64_t playingPercentual = 0;
    std::vector<PlayerRole> roles;
};

// One row of the table: the group's text, the counts of P, D, C and A as text, red for the unavailable.
struct SetLineupAvailabilityRow {
    std::string title;
    std::array<std::string, 4> counts;
    bool isRed = false;
    bool operator==(const SetLineupAvailabilityRow&) const = default;
};

class CORE_EXPORT SetLineupAvailabilityGroups {
public:
    SetLineupAvailabilityGroups() = delete;

    // 0 "Titolari", 1 "Panchina", 2 "Indisponibili".
    static int group(const SetLineupAvailabilityPlayer& player);
    static const char* groupTitle(int group);
    static std::vector<SetLineupAvailabilityRow> rows(const std::vector<SetLineupAvailabilityPlayer>& roster);
};

} // namespace drovo
