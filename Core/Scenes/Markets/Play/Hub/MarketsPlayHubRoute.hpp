#pragma once
// The routes a kind's hub reaches: the kind's first screen (main), the roster
// rules with the team's roster, the user's roster, the market's rules, and leaving.
#include <optional>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"

namespace drovo {

struct MarketsPlayHubRoute {
    enum class Kind { main, rosterRules, myRoster, rules, pop };
    Kind kind = Kind::main;
    std::optional<MarketsPlayRosterInfo> rosterInfo;

    static MarketsPlayHubRoute main() { return {Kind::main, std::nullopt}; }
    static MarketsPlayHubRoute rosterRules(MarketsPlayRosterInfo info) { return {Kind::rosterRules, std::move(info)}; }
    static MarketsPlayHubRoute myRoster(MarketsPlayRosterInfo info) { return {Kind::myRoster, std::move(info)}; }
    static MarketsPlayHubRoute rules() { return {Kind::rules, std::nullopt}; }
    static MarketsPlayHubRoute pop() { return {Kind::pop, std::nullopt}; }
};

} // namespace drovo
