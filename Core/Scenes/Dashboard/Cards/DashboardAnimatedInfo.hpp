#pragma once
// The situations the dashboard's information card explains in place of a
// match card, with their animation and title ("dashboard.info_<case>").
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class DashboardAnimatedInfo {
    competitionIsPaused,
    competitionIsPausedNextTurn,
    noCompetitionsAvailable,
    competitionNotStarted,
    genericError,
    notParticipant,
    notParticipantNotStarted,
    eliminated,
    eliminatedLive,
    restingTeam,
    restingTeamLive,
    teamNotCompleted,
    teamNotFounded,
    waitingForWinner,
};

CORE_EXPORT std::string dashboardAnimatedInfoCaseName(DashboardAnimatedInfo info);
CORE_EXPORT std::string dashboardAnimatedInfoAnimationName(DashboardAnimatedInfo info);
CORE_EXPORT std::string dashboardAnimatedInfoTitle(DashboardAnimatedInfo info);

} // namespace drovo
