#pragma once
// The opponent-notification request of the match on screen, as the scene
// works with it (a copy of the stored record), and the state of the bell
// next to a team of the two-team header.
#include <cstdint>
#include <set>
#include <string>

namespace drovo {

// hidden: no bell; enable: nothing active (a tap turns it on); disable: an
// active request (a tap turns it off); pending: its topic check is running.
enum class MatchDetailOpponentNotificationState { hidden, enable, disable, pending };

struct MatchDetailOpponentNotification {
    // The stored record's identifier (24 hexadecimal characters).
    std::string id{};
    std::string matchPk{};
    std::int64_t matchId = 0;
    std::int64_t leagueId = 0;
    std::int64_t competitionId = 0;
    std::int64_t seasonId = 0;
    std::int64_t matchDay = 0;
    std::int64_t userId = 0;
    std::set<std::int64_t> opponentPlayersId{};
    bool isActive = true;
    bool operator==(const MatchDetailOpponentNotification&) const = default;
};

} // namespace drovo
