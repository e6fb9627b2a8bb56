/*
 * Builds the scope from the user's identifier, the season and the current day, read afresh at each
 * call, nothing cached.
 */
#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"

namespace drovo {

OpponentNotificationScope currentOpponentNotificationScope() {
    const auto& clock = TimerManager::shared();
    return {UserSessionManager::shared().identifier(), clock.seasonId(), clock.currentDay()};
}

} // namespace drovo
