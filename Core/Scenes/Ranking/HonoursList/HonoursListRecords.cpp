/*
 * Puts a decoded competition's teams in table order and builds the address of a team's logo.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListRecords.hpp"

#include <algorithm>

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"

namespace drovo {

void HonoursListCompetition::didDecode() {
    // Later code takes the front team as the winner and the first three as the podium. Positions
    // 2, 1, 1 become 1, 1, 2, with the two firsts in the order received.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
}

std::string honoursListLogoURL(const HonoursListCompetitionTeam* team) {
    if (!team) return {};
    // Joined without a separator, so any slash between them has to come from one of the two parts.
    return ConfigurationValues::shared().string(ConfigurationKey::resourcesBaseURL) + team->logo;
}

} // namespace drovo
