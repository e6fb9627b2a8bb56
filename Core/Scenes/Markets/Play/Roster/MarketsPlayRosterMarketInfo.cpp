/*
 * Turns the roster service's decoded answer into the roster record, with 0 for an absent number
 * and an empty list for an absent one.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"

namespace drovo {

std::optional<MarketsPlayRosterMarketInfo> MarketsPlayRosterMarketInfo::make(
    const std::optional<MarketsPlayRosterMarketInfoDTO>& dto) {
    if (!dto) return std::nullopt;
    return MarketsPlayRosterMarketInfo(*dto);
}

// The four limit keys go to the limits base. Afterwards an absent "budg" and one sent as 0 look
// the same.
MarketsPlayRosterMarketInfo::MarketsPlayRosterMarketInfo(const MarketsPlayRosterMarketInfoDTO& dto)
    : MarketsPlayRosterLimits(dto.msltc, dto.xsltc, dto.minrl, dto.maxrl),
      playersInRole(dto.rstln.value_or(std::vector<std::int64_t>{})),
      winningPlayersByRole(dto.trstl.value_or(std::vector<std::int64_t>{})),
      numberOfUnderPlayers(dto.under.value_or(0)),
      availableCredits(dto.budg.value_or(0)) {
    // Without "plyrs" the roster stays empty; otherwise the players keep the answer's order.
    if (dto.plyrs)
        for (const auto& p : *dto.plyrs) playersInRoster.push_back({p.id, p.cpidf, p.cost});
}

} // namespace drovo
