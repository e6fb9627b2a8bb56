/*
 * Works out a market's state at each call and stores none, so two calls around the end date can
 * answer differently.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"

#include "Core/Manager/Timer/TimerManager.hpp"

namespace drovo {

MarketsPlayGenericState MarketsPlayItem::state() const {
    const fnd::Date reference = TimerManager::shared().serverNow().value_or(fnd::Date::now());
    if (endDate > reference) return isPaused ? MarketsPlayGenericState::paused : MarketsPlayGenericState::running;
    return MarketsPlayGenericState::closed;
}

} // namespace drovo
