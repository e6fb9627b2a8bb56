/*
 * Forwards to the shared clock and keeps no state, so two calls in a row can see different timers.
 */
#include "Core/Manager/Timer/TimerDefaultRepository.hpp"

namespace drovo {

MatchdayPhase TimerDefaultRepository::matchdayPhase() const { return TimerManager::shared().matchdayPhase(); }
std::optional<ServerDates> TimerDefaultRepository::serverDates() const { return TimerManager::shared().serverDates(); }
std::int64_t TimerDefaultRepository::currentDay() const { return TimerManager::shared().currentDay(); }

} // namespace drovo
