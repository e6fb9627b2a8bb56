/*
 * Turns the decoded record into the item the play screens read, filling the shared fields first
 * and then the team's figures, with a default wherever the record has no value.
 */
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"

namespace drovo {

MarketsPlayHiddenReleasesItem::MarketsPlayHiddenReleasesItem(const MarketsPlayHiddenReleasesItemDTO& dto) {
    const auto now = fnd::Date::now();
    // Null when the record has no market, so each later read through it is guarded.
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::hiddenReleases, now);
    remainingCredits = dto.budg.value_or(0);
    // 0 reads unlimited, also beside a fixed limit: the server's count is shown as sent.
    remainingOpertions = dto.rmops && *dto.rmops != 0 ? RemainingOperations::limited(*dto.rmops)
                                                      : RemainingOperations::unlimited();
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    activeOperations = dto.tpops.value_or(0);
    // Without a list there are no released players; an entry without a cost is kept, so id 7 alone
    // becomes {7, 0}.
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) releasedPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    // An lmapr of 5 gives fixed(5); 0, a missing value or a missing market gives free.
    numberOfReleases = market && market->lmapr && *market->lmapr != 0
                           ? MarketsCreateHiddenReleasesLimitType::fixed(*market->lmapr)
                           : MarketsCreateHiddenReleasesLimitType::free();
}

} // namespace drovo
