/*
 * Turns a bid market's settings into basic rule rows made of finished, localized text.
 * marketsPlayBidRulesRows reads the item's settings, has a helper word each one, and passes title
 * key and text to marketsPlayBidRulesRow, which looks up the title and builds the cell. Nothing is
 * kept between calls, so a later change to the item needs a new call to show.
 */
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidKindItem.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"

namespace drovo {

// Only the key depends on the flag; the words themselves come from the localized strings.
std::string marketsPlayBidRulesYesNo(bool value) {
    return localizedString(value ? "markets_play.rules.value.true" : "markets_play.rules.value.false");
}

namespace {

// The number and sign are appended in code, not filled into the localized text: a percentage of 50
// gives the text, a space and "50%". No range check or rounding is done here.
std::string marketsPlayBidRulesPercentText(const char* key, std::int64_t percentage) {
    return localizedString(key) + " " + std::to_string(percentage) + "%";
}

// The percentage kinds' text, " ", the percentage, "%"; the free kind's text.
std::string marketsPlayBidRulesStartingBid(const MarketsStartingBid& bid) {
    using K = MarketsStartingBid::Kind;
    // Only the two percentage kinds read bid.percentage. The free kind breaks out to the return
    // below, so a percentage left in the bid has no effect on its text.
    switch (bid.kind) {
    case K::quotationPercentage:
        return marketsPlayBidRulesPercentText("markets_wizard_quotation_percentage_bid.free_short_description", bid.percentage);
    case K::xevPercentage:
        return marketsPlayBidRulesPercentText("markets_wizard_xev_percentage_bid.free_short_description", bid.percentage);
    case K::free: break;
    }
    return localizedString("markets_wizard_starting_bid.free_short_description");
}

// No promise: the false text.
std::string marketsPlayBidRulesPromise(MarketsPromiseFreeAgency promise) {
    switch (promise) {
    case MarketsPromiseFreeAgency::basic: return localizedString("markets_wizard.free_agency_basic_short_description");
    case MarketsPromiseFreeAgency::plus: return localizedString("markets_wizard.free_agency_plus_short_description");
    case MarketsPromiseFreeAgency::none: break;
    }
    // Shares its key with marketsPlayBidRulesYesNo(false), so "no promise" and a plain "no" read
    // alike.
    return localizedString("markets_play.rules.value.false");
}

} // namespace

std::vector<MarketsPlayRulesCellType> marketsPlayBidRulesRows(const MarketsPlayKindBidKindItem& item) {
    // The list order is the row order. Only the unavailable-players row passes a third argument,
    // so it alone gets a description.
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

MarketsPlayRulesCellType marketsPlayBidRulesRow(const char* titleKey, std::string value, const char* descriptionKey) {
    // The hidden flag and the optional text both come from descriptionKey, so they agree: a null
    // key gives true and nullopt, any other key gives false and its localized text. The null test
    // also keeps localizedString from being called with a null key.
    return MarketsPlayRulesCellType::basic(
        {localizedString(titleKey), std::move(value), descriptionKey == nullptr,
         descriptionKey ? std::optional<std::string>(localizedString(descriptionKey)) : std::nullopt});
}

} // namespace drovo
