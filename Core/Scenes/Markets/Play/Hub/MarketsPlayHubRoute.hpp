#pragma once
#include <optional>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The routes a kind's hub reaches: the kind's first screen (main), the roster
// rules with the team's roster, the user's roster, the market's rules, and leaving.
struct MarketsPlayHubRoute {
    enum class Kind { main, rosterRules, myRoster, rules, pop };
    Kind kind = Kind::main;
    std::optional<MarketsPlayRosterInfo> rosterInfo;

    static MarketsPlayHubRoute rosterRules(MarketsPlayRosterInfo info) { return {Kind::rosterRules, std::move(info)}; }
    static MarketsPlayHubRoute myRoster(MarketsPlayRosterInfo info) { return {Kind::myRoster, std::move(info)}; }
    static MarketsPlayHubRoute rules() { return {Kind::rules, std::nullopt}; }
    static MarketsPlayHubRoute pop() { return {Kind::pop, std::nullopt}; }
};

} // namespace drovo
