/*
 * Turns the decoded item record into the plain value the market's screens work with. The shared
 * fields are read first, then the ones of this market, and an absent optional is replaced by a
 * default instead of being reported.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindItem.hpp"

namespace drovo {

namespace {

// The team's remaining purchases the server writes for "no limit".
constexpr std::int64_t marketsQuotationUnlimitedPurchases = 10000;

} // namespace

MarketsPlayQuotationItem::MarketsPlayQuotationItem(const MarketsPlayQuotationItemDTO& dto, fnd::Date now) {
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    readMarketsPlayKindItem(*this, market, MarketsType::playerQuotation, now);
    pauseDuringMatchDay = market && market->brks && market->brks->abrkDp;
    remainingCredits = dto.budg.value_or(0);
    // An absent count and the sentinel both give unlimited. Zero is a real limit: 0 becomes
    // limited(0), 3 becomes limited(3).
    remainingOpertions = !dto.prchs || *dto.prchs == marketsQuotationUnlimitedPurchases
                             ? RemainingOperations::unlimited()
                             : RemainingOperations::limited(*dto.prchs);
    // Entries keep the record's order and none is dropped: one without an id stays in the list
    // with id 0.
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    releasedPlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    allowRepurchaseAfterRelease = market && market->paftw.value_or(false);
    // Without a purchases rule in the record, purchasesType keeps its default, free().
    if (market && market->prchs) {
        std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>> teams;
        if (market->cprtm)
            for (const auto& team : *market->cprtm) teams.emplace_back(team.tid, team.mprch);
        purchasesType = marketsCreateQuotationPurchasesType(market->prchs->pType, market->prchs->value, teams);
    }
}

} // namespace drovo
