/*
 * Builds the rules page of a smart-auction market and the duration texts it shows. The sections
 * start from the rows shared with other bid markets, add the smart-auction ones, and end with the
 * list of rounds. The text helpers work in two units, minutes and seconds, and a caller must pick
 * the one matching its value.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"

namespace drovo {

// Only exactly 1 takes the singular; 0 takes the plural like the larger counts.
std::string marketsPlaySmartAuctionMinutesUnitText(std::int64_t minutes) {
    return localizedString(minutes == 1 ? "markets.time_minute.value.description" : "markets.time_minutes.value.description");
}

std::string marketsPlaySmartAuctionSecondsUnitText(std::int64_t seconds) {
    if (seconds <= 0) return "-";
    if (seconds == 1) return localizedString("markets.time_second.value.description");
    if (seconds < 60) return localizedString("markets.time_seconds.value.description");
    // From 60 seconds up the unit is the plural minutes text, even for exactly one minute, because
    // the figure beside it reads as "1:00".
    return localizedString("markets.time_minutes.value.description");
}

// Writes minutes and two-digit seconds, then the unit chosen from the total: 45 gives "0:45" with
// the seconds text, 65 gives "1:05" with the minutes text.
std::string marketsPlaySmartAuctionDurationText(std::int64_t seconds) {
    std::string positional;
    if (seconds < 0) {
        positional = std::to_string(seconds);
    } else {
        // The zero is added by hand because to_string does not pad; without it 65 would read
        // "1:5".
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
    // Timeout is formatted as minutes but timeshift as seconds, so the two helpers are not
    // interchangeable here.
    rows.insert(
        rows.end(),
        {
            marketsPlayBidRulesRow("markets.smart_auction_roundSize.title",
                                   localizedString("markets_play.rules.round_size.value", {std::to_string(item.roundSize)})),
            marketsPlayBidRulesRow(
                "markets.smart_auction_numberOfAuctions.title",
                localizedString("markets_play.rules.auctions_per_round.value", {std::to_string(item.auctionsPerRound)}),
                "markets.smart_auction_numberOfAuctions.rules.description"),
            marketsPlayBidRulesRow("markets.smart_auction_timeout.title", marketsPlaySmartAuctionMinutesText(item.timeout),
                                   "markets.smart_auction.timeout_error"),
            marketsPlayBidRulesRow("markets.smart_auction_timeshift.title", marketsPlaySmartAuctionDurationText(item.timeshift),
                                   "markets.smart_auction_timeshift.description"),
            marketsPlayBidRulesRow("markets_play.rules.autobid.title", marketsPlayBidRulesYesNo(item.allowsAutoBid),
                                   "markets_play.rules.autobid.description"),
            marketsPlayBidRulesRow("markets.smart_auction_showHighestBidder.title",
                                   marketsPlayBidRulesYesNo(item.showHighestBidder)),
        });
    // The rows must be complete by now, since they are handed over here.
    auto result = datesSection(item, {}, rows);
    MarketsPlayRulesSection rounds{MarketsPlayRulesSectionType::header(localizedString("markets.smart_auction_rounds.title")),
                                   {}};
    for (const auto& round : item.rounds)
        rounds.items.push_back(MarketsPlayRulesCellType::smartAuctionRound({marketsPlayRulesDate(round.endDate), round.roles}));
    // Rounds come last, and their header is added even when the item has no rounds.
    result.push_back(std::move(rounds));
    return result;
}

} // namespace drovo
