/*
 * Builds the rules sections from one market item without a request: shared bid helpers make the
 * settings rows, datesSection combines them with the dates, and the rounds go in a section added
 * last.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRules.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"

namespace drovo {

std::vector<MarketsPlayRulesSection> MarketsPlaySealedBidRulesGetSectionsUseCase::sections(
    const MarketsPlaySealedBidItem& item) const {
    auto rows = marketsPlayBidRulesRows(item.startingBidType, item.releasedPlayersRecoveryValue,
                                        item.unavailablePlayersRecoveryValue, item.allowRepurchaseAfterRelease,
                                        item.releasePromiseType);
    // Pushed after the shared rows, so it closes the settings.
    rows.push_back(marketsPlayBidRulesRow("markets.sealedBid_showPlayer.title", marketsPlayBidRulesYesNo(item.showSealedBid)));
    auto result = datesSection(item, {}, rows);
    MarketsPlayRulesSection rounds{MarketsPlayRulesSectionType::header(localizedString("markets.sealedBid.rounds_name")), {}};
    // No sorting or filtering here; the dates become display text while the roles pass through
    // unchanged.
    for (const auto& round : item.rounds)
        rounds.items.push_back(MarketsPlayRulesCellType::sealedBidRound(
            {marketsPlayRulesDate(round.startDate), marketsPlayRulesDate(round.endDate), round.roles}));
    result.push_back(std::move(rounds));
    return result;
}

} // namespace drovo
