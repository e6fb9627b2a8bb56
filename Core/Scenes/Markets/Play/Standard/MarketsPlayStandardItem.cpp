#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"

namespace drovo {

namespace {

fnd::Date marketsStandardDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmm").value_or(now);
}

} // namespace

MarketsPlayStandardItem::MarketsPlayStandardItem(const MarketsPlayStandardItemDTO& dto, fnd::Date now) {
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    id = market && market->id ? *market->id : "";
    name = market && market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    color = market && market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    division = market && market->divis ? *market->divis : "A";
    type = market ? marketsTypeFromRaw(market->mType.value_or(1)).value_or(MarketsType::standard) : MarketsType::standard;
    startDate = marketsStandardDate(market ? market->msDat : std::nullopt, now);
    endDate = marketsStandardDate(market ? market->meDat : std::nullopt, now);
    // The matchday option ("abrkDp") alone does not pause the market.
    isPaused = market && market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
    remainingCredits = dto.budg.value_or(0);
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
}

} // namespace drovo
