#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRules.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleaseRecovery.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"

namespace drovo {

std::vector<MarketsPlayRulesSection> MarketsPlaySealedBidRulesGetSectionsUseCase::sections(
    const MarketsPlaySealedBidItem& item) const {
    std::vector<MarketsPlayRulesCellType> rows{
        marketsPlayBidRulesRow("markets_wizard.market_starting_bid_description",
                               marketsPlayBidRulesStartingBid(item.startingBidType)),
        marketsPlayBidRulesRow("markets_wizard.market_release_recovery_description",
                               recoveryValueShortText(item.releasedPlayersRecoveryValue)),
        marketsPlayBidRulesRow("markets_wizard.market_unavailable_release_recovery_description",
                               recoveryValueShortText(item.unavailablePlayersRecoveryValue),
                               "markets_wizard.market_unavailable_release_recovery_sub_description"),
        marketsPlayBidRulesRow("markets_wizard.market_enable_repurchase_released_description",
                               marketsPlayBidRulesYesNo(item.allowRepurchaseAfterRelease)),
        marketsPlayBidRulesRow("markets.smart_auction_promiseFreeAgency.title", marketsPlayBidRulesPromise(item.releasePromiseType)),
        marketsPlayBidRulesRow("markets.sealedBid_showPlayer.title", marketsPlayBidRulesYesNo(item.showSealedBid)),
    };
    auto result = datesSection(item, {}, rows);
    MarketsPlayRulesSection rounds{MarketsPlayRulesSectionType::header(localizedString("markets.sealedBid.rounds_name")), {}};
    for (const auto& round : item.rounds)
        rounds.items.push_back(MarketsPlayRulesCellType::sealedBidRound(
            {marketsPlayRulesDate(round.startDate), marketsPlayRulesDate(round.endDate), round.roles}));
    result.push_back(std::move(rounds));
    return result;
}

} // namespace drovo
