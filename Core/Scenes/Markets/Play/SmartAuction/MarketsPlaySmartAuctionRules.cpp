#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"

namespace drovo {

std::string marketsPlayBidRulesYesNo(bool value) {
    return localizedString(value ? "markets_play.rules.value.true" : "markets_play.rules.value.false");
}

namespace {

std::string marketsPlayBidRulesPercentText(const char* key, std::int64_t percentage) {
    return localizedString(key) + " " + std::to_string(percentage) + "%";
}

} // namespace

std::vector<MarketsPlayRulesCellType> marketsPlayBidRulesRows(const MarketsPlayKindBidKindItem& item) {
    return {
        marketsPlayBidRulesRow("markets_wizard.market_starting_bid_description",
                               marketsPlayBidRulesStartingBid(item.startingBidType)),
        marketsPlayBidRulesRow("markets_wizard.market_release_recovery_description",
                               recoveryValueShortText(item.releasedPlayersRecoveryValue)),
        marketsPlayBidRulesRow("markets_wizard.market_unavailable_release_recovery_description",
                               recoveryValueShortText(item.unavailablePlayersRecoveryValue),
                               "markets_wizard.market_unavailable_release_recovery_sub_description"),
        marketsPlayBidRulesRow("markets_wizard.market_enable_repurchase_released_description",
                               marketsPlayBidRulesYesNo(item.allowRepurchaseAfterRelease)),
        marketsPlayBidRulesRow("markets.smart_auction_promiseFreeAgency.title",
                               marketsPlayBidRulesPromise(item.releasePromiseType)),
    };
}

std::string marketsPlayBidRulesStartingBid(const MarketsStartingBid& bid) {
    using K = MarketsStartingBid::Kind;
    switch (bid.kind) {
    case K::quotationPercentage:
        return marketsPlayBidRulesPercentText("markets_wizard_quotation_percentage_bid.free_short_description", bid.percentage);
    case K::xevPercentage:
        return marketsPlayBidRulesPercentText("markets_wizard_xev_percentage_bid.free_short_description", bid.percentage);
    case K::free: break;
    }
    return localizedString("markets_wizard_starting_bid.free_short_description");
}

std::string marketsPlayBidRulesPromise(MarketsPromiseFreeAgency promise) {
    switch (promise) {
    case MarketsPromiseFreeAgency::basic: return localizedString("markets_wizard.free_agency_basic_short_description");
    case MarketsPromiseFreeAgency::plus: return localizedString("markets_wizard.free_agency_plus_short_description");
    case MarketsPromiseFreeAgency::none: break;
    }
    return localizedString("markets_play.rules.value.false");
}

MarketsPlayRulesCellType marketsPlayBidRulesRow(const char* titleKey, std::string value, const char* descriptionKey) {
    MarketsPlayRulesBasicCellViewModel model;
    model.title = localizedString(titleKey);
    model.value = std::move(value);
    model.isDescriptionHidden = descriptionKey == nullptr;
    if (descriptionKey) model.description = localizedString(descriptionKey);
    return MarketsPlayRulesCellType::basic(std::move(model));
}

std::string marketsPlaySmartAuctionMinutesUnitText(std::int64_t minutes) {
    return localizedString(minutes == 1 ? "markets.time_minute.value.description" : "markets.time_minutes.value.description");
}

std::string marketsPlaySmartAuctionSecondsUnitText(std::int64_t seconds) {
    if (seconds <= 0) return "-";
    if (seconds == 1) return localizedString("markets.time_second.value.description");
    if (seconds < 60) return localizedString("markets.time_seconds.value.description");
    return localizedString("markets.time_minutes.value.description");
}

std::string marketsPlaySmartAuctionDurationText(std::int64_t seconds) {
    std::string positional;
    if (seconds < 0) {
        positional = std::to_string(seconds);
    } else {
        const auto rest = seconds % 60;
        positional = std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
    }
    return positional + " " + marketsPlaySmartAuctionSecondsUnitText(seconds);
}

std::string marketsPlaySmartAuctionMinutesText(std::int64_t minutes) {
    return std::to_string(minutes) + " " + marketsPlaySmartAuctionMinutesUnitText(minutes);
}

std::vector<MarketsPlayRulesSection> MarketsPlaySmartAuctionRulesGetSectionsUseCase::sections(
    const MarketsPlaySmartAuctionItem& item) const {
    auto rows = marketsPlayBidRulesRows(item);
    rows.insert(rows.end(), {
        marketsPlayBidRulesRow("markets.smart_auction_roundSize.title",
                               localizedString("markets_play.rules.round_size.value", {std::to_string(item.roundSize)})),
        marketsPlayBidRulesRow(
            "markets.smart_auction_numberOfAuctions.title",
            localizedString("markets_play.rules.auctions_per_round.value", {std::to_string(item.auctionsPerRound)}),
            "markets.smart_auction_numberOfAuctions.rules.description"),
        marketsPlayBidRulesRow("markets.smart_auction_timeout.title", marketsPlaySmartAuctionMinutesText(item.timeout),
                               "markets.smart_auction.timeout_error"),
        marketsPlayBidRulesRow("markets.smart_auction_timeshift.title",
                               marketsPlaySmartAuctionDurationText(item.timeshift),
                               "markets.smart_auction_timeshift.description"),
        marketsPlayBidRulesRow("markets_play.rules.autobid.title", marketsPlayBidRulesYesNo(item.allowsAutoBid),
                               "markets_play.rules.autobid.description"),
        marketsPlayBidRulesRow("markets.smart_auction_showHighestBidder.title",
                               marketsPlayBidRulesYesNo(item.showHighestBidder)),
    });
    auto result = datesSection(item, {}, rows);
    MarketsPlayRulesSection rounds{MarketsPlayRulesSectionType::header(localizedString("markets.smart_auction_rounds.title")),
                                   {}};
    for (const auto& round : item.rounds)
        rounds.items.push_back(MarketsPlayRulesCellType::smartAuctionRound({marketsPlayRulesDate(round.endDate), round.roles}));
    result.push_back(std::move(rounds));
    return result;
}

} // namespace drovo
