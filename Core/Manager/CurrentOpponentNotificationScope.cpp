/*
 * Bundles the session's user identifier with the timer's season and current day, read afresh on
 * each call.
 */
#include "Core/Manager/CurrentOpponentNotificationScope.hpp"

#include "Core/Manager/TimerManager.hpp"
#include "Core/Manager/UserSessionManager.hpp"

namespace drovo {

OpponentNotificationScope currentOpponentNotificationScope() {
    const auto& clock = TimerManager::shared();
    return {UserSessionManager::shared().identifier(), clock.seasonId(), clock.currentDay()};
}

} // namespace drovo
