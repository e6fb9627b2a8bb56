/*
 * Keeps the home and away line-ups in memory and looks players up by identifier with linear scans,
 * home list first.
 */
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"

#include <algorithm>

namespace drovo {

MatchDetailSimulatorEditDefaultRepository::MatchDetailSimulatorEditDefaultRepository(
    std::vector<ProjectionsInfoPlayer> homePlayers, std::vector<ProjectionsInfoPlayer> awayPlayers)
    : homePlayers_(std::move(homePlayers)), awayPlayers_(std::move(awayPlayers)) {}

// Returns a copy, so edits to it reach the lists only through update().
std::optional<ProjectionsInfoPlayer> MatchDetailSimulatorEditDefaultRepository::player(std::int64_t id) const {
    for (const auto* list : {&homePlayers_, &awayPlayers_})
        for (const auto& candidate : *list)
            if (candidate.id == id) return candidate;
    return std::nullopt;
}

void MatchDetailSimulatorEditDefaultRepository::update(const ProjectionsInfoPlayer& player) {
    for (auto* list : {&homePlayers_, &awayPlayers_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.id == player.id; });
        // The loop goes on after a match, so an identifier in both lists is replaced in both.
        if (it != list->end()) *it = player;
    }
}

} // namespace drovo
