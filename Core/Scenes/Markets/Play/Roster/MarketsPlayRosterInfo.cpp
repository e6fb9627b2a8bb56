#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"

namespace drovo {

MarketsPlayRosterInfo::MarketsPlayRosterInfo(const std::optional<MarketsPlayRosterInfoDTO>& dto) {
    if (!dto) return;
    playersInRole = dto->rstln.value_or(std::vector<std::int64_t>{});
    winningPlayersByRole = dto->trstl.value_or(std::vector<std::int64_t>{});
    if (dto->plyrs) {
        playersInRoster.reserve(dto->plyrs->size());
        for (const auto& player : *dto->plyrs) playersInRoster.push_back({player.id, player.cpidf, player.cost});
    }
    numberOfUnderPlayers = dto->under.value_or(0);
    availableCredits = dto->budg.value_or(0);
}

} // namespace drovo
