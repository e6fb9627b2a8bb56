#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRecords.hpp"

namespace drovo {

namespace {

fnd::Date marketsHiddenReleasesDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmm").value_or(now);
}

} // namespace

MarketsPlayHiddenReleasesItem::MarketsPlayHiddenReleasesItem(const MarketsPlayHiddenReleasesItemDTO& dto) {
    const auto now = fnd::Date::now();
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    id = market && market->id ? *market->id : "";
    name = market && market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    color = market && market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    division = market && market->divis ? *market->divis : "A";
    // Without a number, or with one naming no kind, this kind.
    type = market && market->mType ? marketsTypeFromRaw(*market->mType).value_or(MarketsType::hiddenReleases)
                                   : MarketsType::hiddenReleases;
    startDate = marketsHiddenReleasesDate(market ? market->msDat : std::nullopt, now);
    endDate = marketsHiddenReleasesDate(market ? market->meDat : std::nullopt, now);
    // The matchday option ("abrkDp") alone does not pause the market.
    isPaused = market && market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
    remainingCredits = dto.budg.value_or(0);
    // 0 reads unlimited, also beside a fixed limit: the server's count is shown as sent.
    remainingOpertions = dto.rmops && *dto.rmops != 0 ? RemainingOperations::limited(*dto.rmops)
                                                      : RemainingOperations::unlimited();
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    activeOperations = dto.tpops.value_or(0);
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) releasedPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    numberOfReleases = market && market->lmapr && *market->lmapr != 0
                           ? MarketsCreateHiddenReleasesLimitType::fixed(*market->lmapr)
                           : MarketsCreateHiddenReleasesLimitType::free();
}

} // namespace drovo
