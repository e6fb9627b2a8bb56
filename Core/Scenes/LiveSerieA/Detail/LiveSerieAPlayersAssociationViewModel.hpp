/*
 * Holds the display values of the counters as plain data, comparable by value: a default-made
 * instance is the hidden state that empty() returns, and make fills one from player id sets.
 */
#pragma once
// The header's counters: under each Serie A club ("homeTeam"/"awayTeam"),
// how many of its players each fantasy team ("HomePlayers"/"AwayPlayers")
// fields, a zero hidden.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT LiveSerieAPlayersAssociationViewModel {
    std::optional<fnd::URL> homeTeamLogoURL;
    std::optional<fnd::URL> awayTeamLogoURL;
    // These flags default to true so that empty() needs no code of its own. A new counter should
    // start hidden too, or it would show before the first data.
    bool isHomeContainerHidden = true;
    bool isHomeTeamHomePlayersContainerHidden = true;
    std::string homeTeamHomePlayersText;
    bool isHomeTeamAwayPlayersContainerHidden = true;
    std::string homeTeamAwayPlayersText;
    bool isAwayContainerHidden = true;
    bool isAwayTeamHomePlayersContainerHidden = true;
    std::string awayTeamHomePlayersText;
    bool isAwayTeamAwayPlayersContainerHidden = true;
    std::string awayTeamAwayPlayersText;
    bool operator==(const LiveSerieAPlayersAssociationViewModel&) const = default;

    // Everything hidden, no logos.
    static LiveSerieAPlayersAssociationViewModel empty() { return {}; }
    // The four sets have the same type, so the compiler will not catch a swap: the club sets come
    // first, then the fantasy sets, home before away in each pair.
    static LiveSerieAPlayersAssociationViewModel make(const std::string& homeTeamLogo, const std::string& awayTeamLogo,
                                                      const std::set<std::int64_t>& homeClubPlayerIds,
                                                      const std::set<std::int64_t>& awayClubPlayerIds,
                                                      const std::set<std::int64_t>& fantaHomePlayerIds,
                                                      const std::set<std::int64_t>& fantaAwayPlayerIds);
};

} // namespace drovo
