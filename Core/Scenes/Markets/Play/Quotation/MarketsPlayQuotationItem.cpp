#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"

namespace drovo {

namespace {

// The team's remaining purchases the server writes for "no limit".
constexpr std::int64_t marketsQuotationUnlimitedPurchases = 10000;

fnd::Date marketsQuotationDate(const std::optional<std::string>& text, fnd::Date now) {
    if (!text) return now;
    return toDate(*text, "yyyyMMddHHmm").value_or(now);
}

} // namespace

MarketsPlayQuotationItem::MarketsPlayQuotationItem(const MarketsPlayQuotationItemDTO& dto, fnd::Date now) {
    const auto* market = dto.mkt ? &*dto.mkt : nullptr;
    id = market && market->id ? *market->id : "";
    name = market && market->mLabl && market->mLabl->title ? *market->mLabl->title : "-";
    color = market && market->mLabl && market->mLabl->color ? *market->mLabl->color : "#FFFFFF";
    division = market && market->divis ? *market->divis : "A";
    // The kind the server names (1 is standard); none is this kind, as is a number naming none.
    type = market ? marketsTypeFromRaw(market->mType.value_or(2)).value_or(MarketsType::playerQuotation)
                  : MarketsType::playerQuotation;
    startDate = marketsQuotationDate(market ? market->msDat : std::nullopt, now);
    endDate = marketsQuotationDate(market ? market->meDat : std::nullopt, now);
    // The matchday option ("abrkDp") alone does not pause the market.
    isPaused = market && market->brks && (market->brks->brk || market->brks->brkDp || market->brks->lbrk);
    pauseDuringMatchDay = market && market->brks && market->brks->abrkDp;
    remainingCredits = dto.budg.value_or(0);
    remainingOpertions = !dto.prchs || *dto.prchs == marketsQuotationUnlimitedPurchases
                             ? RemainingOperations::unlimited()
                             : RemainingOperations::limited(*dto.prchs);
    if (dto.plyrs)
        for (const auto& player : *dto.plyrs) topPlayers.push_back({player.id.value_or(0), player.cost.value_or(0)});
    rosterOptions = MarketsPlayRosterOptions(dto.rosterKeys());
    releasedPlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frees : std::nullopt);
    unavailablePlayersRecoveryValue = MarketsQuotationReleasedPlayersRecoveryValue::make(market ? market->frews : std::nullopt);
    allowRepurchaseAfterRelease = market && market->paftw.value_or(false);
    if (market && market->prchs) {
        std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>> teams;
        if (market->cprtm)
            for (const auto& team : *market->cprtm) teams.emplace_back(team.tid, team.mprch);
        purchasesType = marketsCreateQuotationPurchasesType(market->prchs->pType, market->prchs->value, teams);
    }
}

} // namespace drovo
