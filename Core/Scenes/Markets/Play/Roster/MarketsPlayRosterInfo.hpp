#pragma once
// The playing team's roster in one market: as the markets back-end sends it
// (every key optional; a player entry needs all three of its keys, and a
// present value of another JSON type fails the whole reply) and as the market
// screens use it.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayRosterInfoPlayerDTO {
    std::int64_t id = 0;
    // The player's release value.
    std::int64_t cpidf = 0;
    // The price paid for the player.
    std::int64_t cost = 0;
    DROVO_MARKETS_FIELDS(MarketsPlayRosterInfoPlayerDTO, required("id", &Self::id), required("cpidf", &Self::cpidf),
                         required("cost", &Self::cost))
};

struct MarketsPlayRosterInfoDTO : MarketsNetworkResponse {
    // Per role group (goalkeepers, defenders or outfield players, midfielders,
    // strikers): players in the roster, and players the team is winning.
    std::optional<std::vector<std::int64_t>> rstln;
    std::optional<std::vector<std::int64_t>> trstl;
    std::optional<std::vector<MarketsPlayRosterInfoPlayerDTO>> plyrs;
    // Under players in the roster; available credits.
    std::optional<std::int64_t> under;
    std::optional<std::int64_t> budg;
    DROVO_MARKETS_FIELDS(MarketsPlayRosterInfoDTO, optional("rstln", &Self::rstln), optional("trstl", &Self::trstl),
                         optional("plyrs", &Self::plyrs), optional("under", &Self::under), optional("budg", &Self::budg))
};

struct MarketsPlayRosterInfoPlayer {
    std::int64_t id = 0;
    std::int64_t releaseValue = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayRosterInfoPlayer&) const = default;
};

struct CORE_EXPORT MarketsPlayRosterInfo {
    std::vector<std::int64_t> playersInRole;
    std::vector<std::int64_t> winningPlayersByRole;
    std::vector<MarketsPlayRosterInfoPlayer> playersInRoster;
    std::int64_t numberOfUnderPlayers = 0;
    std::int64_t availableCredits = 0;

    // Missing lists are empty and missing counts 0; no reply at all gives the same.
    explicit MarketsPlayRosterInfo(const std::optional<MarketsPlayRosterInfoDTO>& dto);
    bool operator==(const MarketsPlayRosterInfo&) const = default;
};

// Whether every one of the players is in the roster (a purchase the server holds).
CORE_EXPORT bool marketsPlayRosterHolds(const MarketsPlayRosterInfo& roster, const std::vector<std::int64_t>& players);

} // namespace drovo
