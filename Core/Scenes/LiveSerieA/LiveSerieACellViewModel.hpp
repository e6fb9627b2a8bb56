#pragma once
// What one row of the live list shows of a real match: the stored clubs'
// names and logos, score, minute, kick-off text, the stadium, and for a
// fantasy match how many players of each fantasy team play for each club
// (the first word names the club side, the second the fantasy side: first
// team = home), with the two fantasy logos. Built anew on every rebuild.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct MatchDetailTeam;

struct CORE_EXPORT LiveSerieACellViewModel {
    std::string homeTeamName;
    std::string homeTeamLogo;
    std::string awayTeamName;
    std::string awayTeamLogo;
    std::string score;
    std::int64_t homeTeamHomePlayers = 0;
    std::int64_t homeTeamAwayPlayers = 0;
    std::int64_t awayTeamHomePlayers = 0;
    std::int64_t awayTeamAwayPlayers = 0;
    std::int64_t minute = 0;
    std::string stadiumName;
    // "dd/MM/yy - HH:mm" in the device's zone; empty when unreadable.
    std::string startingDate;
    // Shown only before kick-off and once ended.
    bool isStartingDateHidden = true;
    LiveSerieAStatus status = LiveSerieAStatus::notStarted;
    LiveSerieAModel match;
    std::optional<fnd::URL> fantaHomeTeamLogoURL;
    std::optional<fnd::URL> fantaAwayTeamLogoURL;

    // Reads the stored clubs and fantasy teams.
    LiveSerieACellViewModel(const LiveSerieAModel& match, const std::set<std::int64_t>& homeTeamPlayerIds,
                            const std::set<std::int64_t>& awayTeamPlayerIds, const MatchDetailTeam* firstTeam,
                            const MatchDetailTeam* secondTeam);
};

} // namespace drovo
