#pragma once
// What the hub's cells ask of a running market's module: the roster rules,
// the user's roster, the market's rules, or leaving the market.
namespace drovo {

enum class MarketsPlayHubAction { openRosterRules, openRoster, openMarketInfo, goBack };

} // namespace drovo
