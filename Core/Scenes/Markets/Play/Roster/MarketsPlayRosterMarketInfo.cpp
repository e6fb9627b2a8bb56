#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"

namespace drovo {

std::optional<MarketsPlayRosterMarketInfo> MarketsPlayRosterMarketInfo::make(
    const std::optional<MarketsPlayRosterMarketInfoDTO>& dto) {
    if (!dto) return std::nullopt;
    return MarketsPlayRosterMarketInfo(*dto);
}

MarketsPlayRosterMarketInfo::MarketsPlayRosterMarketInfo(const MarketsPlayRosterMarketInfoDTO& dto)
    : playersInRole(dto.rstln.value_or(std::vector<std::int64_t>{})),
      winningPlayersByRole(dto.trstl.value_or(std::vector<std::int64_t>{})),
      numberOfUnderPlayers(dto.under.value_or(0)),
      availableCredits(dto.budg.value_or(0)),
      minNumberOfPlayers(dto.msltc.value_or(0)),
      maxNumberOfPlayers(dto.xsltc.value_or(0)),
      minNumberPerRole(dto.minrl.value_or(std::vector<std::int64_t>{})),
      maxNumberPerRole(dto.maxrl.value_or(std::vector<std::int64_t>{})),
      playersConstraint(MarketsPlayRosterConstraint::make(dto.msltc, dto.xsltc)),
      goalkepersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 0)),
      movementPlayersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 1)),
      defendersConstraint(movementPlayersConstraint),
      midfieldersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 2)),
      strikersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 3)) {
    if (dto.plyrs)
        for (const auto& p : *dto.plyrs) playersInRoster.push_back({p.id, p.cpidf, p.cost});
}

} // namespace drovo
