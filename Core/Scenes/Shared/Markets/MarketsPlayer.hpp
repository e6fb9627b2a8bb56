#pragma once
// A Serie A player as the market screens see him, built from the stored
// player: identity, club, roles of both role systems, current and XEV values
// per role system, photo.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

struct CORE_EXPORT MarketsPlayer {
    std::int64_t id = 0;
    std::string name;
    std::int64_t age = 0;
    std::int64_t teamId = 0;
    std::string teamName;
    std::string teamAbbreviation;
    // The classic codes (a list despite the name).
    std::vector<PlayerRole> classicRole;
    std::vector<PlayerRole> velandraRoles;
    // Always both keys, classic and velandra.
    std::map<LeagueType, std::int64_t> currentQuotations;
    std::map<LeagueType, std::int64_t> xevQuotations;
    std::string imageURL;

    // From a stored player (roles, scaled values and photo as it derives them).
    static MarketsPlayer fromRealmPlayer(const RLM_Calciatori& realmPlayer);

    std::vector<MarketsPlayerRole> classicRolesAsMarketsRoles() const { return classicMarketsRoles(classicRole); }
    std::vector<MarketsPlayerRole> velandraRolesAsMarketsRoles() const { return velandraMarketsRoles(velandraRoles); }

    // The roster predicate, answering as written (it is not a strict weak
    // order in classic leagues: none and "P" tie, yet "P" players order by
    // name). Sort with `sortedByRole`.
    bool isOrderedBeforeByRole(const MarketsPlayer& other, bool isVelandra) const;

    bool operator==(const MarketsPlayer&) const = default;
};

// A stable sort on a key that agrees with every order the predicate pins:
// classic by first code (none as "P": P, D, C, A), then name ascending;
// Velandra by the first role's place in `velandraRoleOrder()`, then name
// descending, unranked players last in their input order.
CORE_EXPORT std::vector<MarketsPlayer> sortedByRole(std::vector<MarketsPlayer> players, bool isVelandra);

} // namespace drovo

template <>
struct std::hash<drovo::MarketsPlayer> {
    CORE_EXPORT std::size_t operator()(const drovo::MarketsPlayer& player) const noexcept;
};
