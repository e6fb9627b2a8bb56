/*
 * Converts the wire record into the plain item: the fields shared by play items first, then this
 * kind's credits, top players and roster rules.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"

namespace drovo {

MarketsPlayStandardItem::MarketsPlayStandardItem(const MarketsPlayStandardItemDTO& dto, fnd::Date now) {
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::standard, now);
    remainingCredits = dto.budg.value_or(0);
    // Without a list topPlayers stays empty. An incomplete entry is kept with zeros: id 12 without
    // a cost becomes {12, 0}.
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
}

} // namespace drovo
