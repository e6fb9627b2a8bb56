/*
 * Builds the strip's texts and colours once, at construction; nothing here updates a model
 * afterwards. Each constructor sets the six neutral colours first and then writes the two texts.
 * The two live forms do the latter through marketsSummaryLive, which only ever switches colours to
 * the error ones, so the neutral ones must already be in place. The nested roster summary is built
 * in the initializer list from the same inputs, and only the form that takes a relay stores one
 * given by the caller.
 */
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryLiveModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Helper/AssetColor.hpp"

namespace drovo {

namespace {

// A fixed size is shown as a target: 20 players against a fixed 25 read "20/25". For a range or no
// constraint just the count is shown, "20", with no hint of the bounds.
std::string marketsSummaryPlayersText(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    if (constraint.kind == MarketsPlayRosterConstraint::Kind::fixed)
        return std::to_string(count) + "/" + std::to_string(constraint.lower);
    return std::to_string(count);
}

// Over the upper bound of a range, or above a fixed size; a roster below its
// minimum is no error of the strip.
bool marketsSummaryPlayersError(const MarketsPlayRosterConstraint& constraint, std::int64_t count) {
    switch (constraint.kind) {
    // Strict comparison, so a full roster is still fine: with an upper bound of 30, 30 players
    // pass and 31 are an error.
    case MarketsPlayRosterConstraint::Kind::range: return constraint.upper < count;
    // A fixed size is kept in `lower`, the same field the text above uses as its target; `upper`
    // is not read for this kind.
    case MarketsPlayRosterConstraint::Kind::fixed: return constraint.lower < count;
    case MarketsPlayRosterConstraint::Kind::none: return false;
    }
    // Reached only if `kind` holds a value outside the enumerators. The switch has no default, so
    // a compiler that warns on unhandled enumerators can point at a newly added kind.
    return false;
}

void marketsSummaryDefaultColors(MarketsPlaySummaryViewModel& model) {
    model.creditsContainerColor = assetColor("surface2");
    model.creditsIconColor = assetColor("primary");
    model.creditsTextColor = assetColor("onSurface");
    model.playersCountContainerColor = assetColor("surface2");
    model.playersCountTextColor = assetColor("onSurface");
    model.playersCountIconColor = assetColor("primary");
}

// Judges the two boxes independently: overspending leaves the players box neutral, and too many
// players leave the credits box neutral.
void marketsSummaryLive(MarketsPlaySummaryViewModel& model, std::int64_t credits, std::int64_t creditsSpent,
                        const MarketsPlayRosterConstraint& constraint, std::int64_t playersInRoster) {
    // Spending exactly what is available is allowed: 100 of 100 stays neutral, while 120 of 100
    // turns the box to the error colours and reads "120/100".
    if (credits < creditsSpent) {
        model.creditsContainerColor = assetColor("errorContainer");
        model.creditsIconColor = assetColor("error");
        model.creditsTextColor = assetColor("error");
    }
    // With nothing spent the slash is dropped, so 100 credits read "100" and not "0/100".
    model.creditsText = creditsSpent != 0 ? std::to_string(creditsSpent) + "/" + std::to_string(credits)
                                          : std::to_string(credits);
    model.playersCountText = marketsSummaryPlayersText(constraint, playersInRoster);
    if (marketsSummaryPlayersError(constraint, playersInRoster)) {
        model.playersCountContainerColor = assetColor("errorContainer");
        model.playersCountTextColor = assetColor("error");
        model.playersCountIconColor = assetColor("error");
    }
}

} // namespace

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel() {
    marketsSummaryDefaultColors(*this);
    creditsText = "-";
    playersCountText = "-";
}

// The roster count comes from the options themselves and no live model is passed on. The players
// error check is not run in this form, so the box keeps its neutral colours whatever the count.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> relay)
    : rosterSummaryViewModel(options, isVelandra, std::nullopt), actionRelay(std::move(relay)) {
    marketsSummaryDefaultColors(*this);
    creditsText = std::to_string(credits);
    playersCountText = marketsSummaryPlayersText(options.playersConstraint, options.playersInRoster);
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& options,
                                                         bool isVelandra, std::int64_t creditsSpent,
                                                         std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(options, isVelandra,
                             MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole}) {
    marketsSummaryDefaultColors(*this);
    marketsSummaryLive(*this, credits, creditsSpent, options.playersConstraint, playersInRoster);
}

// Differs from the next constructor by one std::int64_t: a call that leaves out creditsSpent still
// compiles and lands here, with 0 spent handed to the roster summary and no error colours.
MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{0, playersInRoster, playersPerRole}, false) {
    marketsSummaryDefaultColors(*this);
    creditsText = std::to_string(info.availableCredits);
    playersCountText = marketsSummaryPlayersText(info.playersConstraint, playersInRoster);
}

MarketsPlaySummaryViewModel::MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& info, bool isVelandra,
                                                         std::int64_t creditsSpent, std::int64_t playersInRoster,
                                                         const std::vector<std::int64_t>& playersPerRole)
    : rosterSummaryViewModel(info, isVelandra, MarketsPlaySummaryLiveModel{creditsSpent, playersInRoster, playersPerRole},
                             true) {
    marketsSummaryDefaultColors(*this);
    marketsSummaryLive(*this, info.availableCredits, creditsSpent, info.playersConstraint, playersInRoster);
}

} // namespace drovo
