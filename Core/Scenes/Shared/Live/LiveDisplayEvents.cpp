/*
 * Builds the list of event types to draw for one player by working on a local copy of his record's
 * types: copy in order, append at most one, then filter, so the record itself stays unchanged.
 */
#include "Core/Scenes/Shared/Live/LiveDisplayEvents.hpp"

#include <algorithm>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"

namespace drovo {

std::vector<LiveSerieAPlayerEventType> liveDisplayEvents(const std::optional<LiveSerieAPlayer>& record,
                                                         const MatchDetailPlayerData& player,
                                                         const LiveDisplayEventFlags& flags) {
    using E = LiveSerieAPlayerEventType;
    if (!record) return {};
    std::vector<E> events;
    events.reserve(record->events.size() + 1);
    for (const auto& event : record->events) events.push_back(event.eventType);
    auto holds = [&](E type) { return std::find(events.begin(), events.end(), type) != events.end(); };
    // Both exits of this branch come before the steps below, so neither the clean sheet nor the
    // league's flags affect a match that has not started.
    if (record->status == LivePLayerStatus::notStarted) {
        if (holds(E::switchNotEvaluated) || holds(E::switchExecuted) || holds(E::switchNotExecuted)) return events;
        return {};
    }
    const bool goalkeeper = std::any_of(player.roles.begin(), player.roles.end(),
                                        [](PlayerRole r) { return r == PlayerRole::P || r == PlayerRole::Por; });
    // The roles come from `player`, not from the record's own `role`. A goalkeeper with just a
    // yellowCard gets yellowCard, undefeatedGoalkeeper; a goalConceded in the list keeps the
    // second out.
    if (flags.cleanSheetBonus && goalkeeper && !holds(E::goalConceded)) events.push_back(E::undefeatedGoalkeeper);
    std::erase_if(events, [&](E type) {
        return (type == E::drawClonchingGoal && !flags.drawClinchingGoalActive) ||
               (type == E::victoryClinchingGoal && !flags.victoryClinchingGoalActive) ||
               (type == E::involuntaryAssist && !flags.involuntaryAssistActive);
    });
    return events;
}

} // namespace drovo
