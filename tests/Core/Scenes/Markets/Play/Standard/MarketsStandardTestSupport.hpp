#pragma once
// Fixture of the standard market's request tests: the quotation fixture (real
// database file in a temporary folder, loopback markets host under
// "/ms/market/", the virtual clock, a login) with the standard market's
// players and helpers that build free agents and releasable players.
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsQuotationTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"

namespace drovo::test {

inline MarketsPlayGenericFreeAgent standardAgent(std::int64_t id, const std::string& name = "", std::int64_t quotation = 10) {
    MarketsPlayGenericFreeAgent agent;
    agent.id = id;
    agent.playerName = name.empty() ? "Player " + std::to_string(id) : name;
    agent.currentQuotation = quotation;
    return agent;
}

inline MarketsPlayReleasablePlayer standardReleasable(std::int64_t id, const std::string& name = "",
                                                      std::int64_t releaseValue = 5) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.playerModel.name = name.empty() ? "Player " + std::to_string(id) : name;
    player.releaseValue = releaseValue;
    return player;
}

using MarketsStandardTest = MarketsQuotationTest;

} // namespace drovo::test
