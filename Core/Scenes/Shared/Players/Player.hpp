#pragma once
// A Serie A player as a flat copy of the stored record, with the quotation
// and the XEV value already resolved for a role system; safe to read on any
// thread. `PlayersListPlayer` is the players list's row record: a player and
// the fantasy team owning him in each division.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;
struct StoredPlayerOptions;
struct Team;

struct CORE_EXPORT Player {
    std::int64_t id = 0;
    std::string name;
    std::string fullName;
    std::string imageURL;
    std::int64_t teamId = 0;
    std::string teamName;
    std::int64_t championshipId = 0;
    std::vector<PlayerRole> classicRoles;
    std::vector<PlayerRole> velandraRoles;
    double averageMark = 0;
    double averageFantasyMark = 0;
    std::int64_t currentQuotation = 0;
    std::int64_t xevQuotation = 0;
    std::int64_t age = 0;

    Player() = default;
    // Values for the current league's role system (read from `LeagueInfo` now).
    explicit Player(const RLM_Calciatori& realmPlayer);
    // Values for the given role system.
    Player(const RLM_Calciatori& realmPlayer, LeagueType leagueType);
    // The same under league options read once for a whole list.
    Player(const RLM_Calciatori& realmPlayer, LeagueType leagueType, const StoredPlayerOptions& options);

    bool operator==(const Player&) const = default;
};

struct CORE_EXPORT PlayersListPlayer {
    std::int64_t id = 0;
    std::string name;
    std::string imageURL;
    std::int64_t age = 0;
    std::int64_t teamId = 0;
    std::int64_t championshipId = 0;
    std::string teamName;
    std::vector<PlayerRole> classicRoles;
    std::vector<PlayerRole> velandraRoles;
    std::int64_t currentQuotation = 0;
    std::int64_t xevQuotation = 0;
    double averageFantasyMark = 0;
    // Division name to the owning fantasy team.
    std::map<std::string, std::optional<std::int64_t>> fantaTeamId;
    std::map<std::string, std::string> fantaTeamName;

    PlayersListPlayer() = default;
    // The player's shared fields; each team recorded under its division (a
    // later team of one division replaces an earlier one).
    PlayersListPlayer(const Player& player, const std::vector<Team>& teams);

    bool operator==(const PlayersListPlayer&) const = default;
};

} // namespace drovo

template <>
struct std::hash<drovo::PlayersListPlayer> {
    CORE_EXPORT std::size_t operator()(const drovo::PlayersListPlayer& player) const noexcept;
};
