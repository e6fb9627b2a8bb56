/*
 * Sorts a roster into three availability groups and counts each group's players per role, giving
 * three rows of texts in fixed order, even for an empty roster.
 */
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupAvailabilityGroups.hpp"

#include <algorithm>

namespace drovo {

// Status is checked before position, so a player who is not playing lands in group 2 whatever the
// index. For the others, index 11 gives group 0 and index 12 group 1.
int SetLineupAvailabilityGroups::group(const SetLineupAvailabilityPlayer& player) {
    if (player.status != FormationPlayerStatus::isPlaying) return 2;
    if (player.teamIndex == 0) return player.playingPercentual < 1 ? 0 : 1;
    return player.teamIndex <= 11 ? 0 : 1;
}

const char* SetLineupAvailabilityGroups::groupTitle(int group) {
    switch (group) {
    case 0: return "Titolari";
    case 1: return "Panchina";
    default: return "Indisponibili";
    }
}

std::vector<SetLineupAvailabilityRow> SetLineupAvailabilityGroups::rows(const std::vector<SetLineupAvailabilityPlayer>& roster) {
    const PlayerRole columns[4] = {PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};
    std::array<std::array<int, 4>, 3> counts{};
    for (const auto& player : roster) {
        const int g = group(player);
        // A player with roles D and C counts in both columns, so a row's sum can exceed its number
        // of players.
        for (int c = 0; c < 4; ++c)
            if (std::find(player.roles.begin(), player.roles.end(), columns[c]) != player.roles.end()) ++counts[g][c];
    }
    std::vector<SetLineupAvailabilityRow> out;
    for (int g = 0; g < 3; ++g) {
        SetLineupAvailabilityRow row;
        row.title = groupTitle(g);
        for (int c = 0; c < 4; ++c) row.counts[static_cast<std::size_t>(c)] = std::to_string(counts[g][c]);
        row.isRed = g == 2;
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace drovo
