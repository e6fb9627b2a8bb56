#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRules.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleaseRecovery.hpp"

namespace drovo {

namespace {

std::string sealedBidRulesYesNo(bool value) {
    return localizedString(value ? "markets_play.rules.value.true" : "markets_play.rules.value.false");
}

std::string sealedBidRulesStartingBid(const MarketsStartingBid& bid) {
    using K = MarketsStartingBid::Kind;
    switch (bid.kind) {
    case K::quotationPercentage:
        return localizedString("markets_wizard_quotation_percentage_bid.free_short_description") + " " +
               std::to_string(bid.percentage) + "%";
    case K::xevPercentage:
        return localizedString("markets_wizard_xev_percentage_bid.free_short_description") + " " +
               std::to_string(bid.percentage) + "%";
    case K::free: break;
    }
    return localizedString("markets_wizard_starting_bid.free_short_description");
}

std::string sealedBidRulesPromise(MarketsPromiseFreeAgency promise) {
    switch (promise) {
    case MarketsPromiseFreeAgency::basic: return localizedString("markets_wizard.free_agency_basic_short_description");
    case MarketsPromiseFreeAgency::plus: return localizedString("markets_wizard.free_agency_plus_short_description");
    case MarketsPromiseFreeAgency::none: break;
    }
    return localizedString("markets_play.rules.value.false");
}

MarketsPlayRulesCellType sealedBidRulesRow(const char* titleKey, std::string value, const char* descriptionKey = nullptr) {
    MarketsPlayRulesBasicCellViewModel model;
    model.title = localizedString(titleKey);
    model.value = std::move(value);
    model.isDescriptionHidden = descriptionKey == nullptr;
    if (descriptionKey) model.description = localizedString(descriptionKey);
    return MarketsPlayRulesCellType::basic(std::move(model));
}

} // namespace

std::vector<MarketsPlayRulesSection> MarketsPlaySealedBidRulesGetSectionsUseCase::sections(
    const MarketsPlaySealedBidItem& item) const {
    std::vector<MarketsPlayRulesCellType> rows{
        sealedBidRulesRow("markets_wizard.market_starting_bid_description", sealedBidRulesStartingBid(item.startingBidType)),
        sealedBidRulesRow("markets_wizard.market_release_recovery_description",
                          recoveryValueShortText(item.releasedPlayersRecoveryValue)),
        sealedBidRulesRow("markets_wizard.market_unavailable_release_recovery_description",
                          recoveryValueShortText(item.unavailablePlayersRecoveryValue),
                          "markets_wizard.market_unavailable_release_recovery_sub_description"),
        sealedBidRulesRow("markets_wizard.market_enable_repurchase_released_description",
                          sealedBidRulesYesNo(item.allowRepurchaseAfterRelease)),
        sealedBidRulesRow("markets.smart_auction_promiseFreeAgency.title", sealedBidRulesPromise(item.releasePromiseType)),
        sealedBidRulesRow("markets.sealedBid_showPlayer.title", sealedBidRulesYesNo(item.showSealedBid)),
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
