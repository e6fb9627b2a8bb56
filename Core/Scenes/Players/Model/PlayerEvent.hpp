/*
 * Numbers a player's events by position and converts between the enum and that number. One
 * direction is a cast and the other an array lookup, so they undo each other only while the array
 * lists the enumerators in declaration order.
 */
#pragma once
// The bonus and malus events of a player; the raw value is the position of
// the event's count in the server's per-event count lists.
#include <array>
#include <cstdint>
#include <optional>

namespace drovo {

// Only the first value is written out and the rest count up from it, ending with goldAssist at 14.
// Inserting or reordering an event shifts the ones after it and breaks the match with the server's
// positions.
enum class PlayerEvent {
    warned = 0,
    banned,
    goalMade,
    goalSuffered,
    savedPenalty,
    wrongPenalty,
    succededPenalty,
    ownGoal,
    victoryGoal,
    balanceGoal,
    undefeatedGoalkeeper,
    involuntaryAssist,
    softAssist,
    assist,
    goldAssist,
};

// The size is written by hand: a missing entry still compiles and leaves the last slot as value 0,
// warned.
inline constexpr std::array<PlayerEvent, 15> allPlayerEvents = {PlayerEvent::warned,
                                                                PlayerEvent::banned,
                                                                PlayerEvent::goalMade,
                                                                PlayerEvent::goalSuffered,
                                                                PlayerEvent::savedPenalty,
                                                                PlayerEvent::wrongPenalty,
                                                                PlayerEvent::succededPenalty,
                                                                PlayerEvent::ownGoal,
                                                                PlayerEvent::victoryGoal,
                                                                PlayerEvent::balanceGoal,
                                                                PlayerEvent::undefeatedGoalkeeper,
                                                                PlayerEvent::involuntaryAssist,
                                                                PlayerEvent::softAssist,
                                                                PlayerEvent::assist,
                                                                PlayerEvent::goldAssist};

inline constexpr std::int64_t toRaw(PlayerEvent event) { return static_cast<std::int64_t>(event); }
// None outside 0...14.
inline constexpr std::optional<PlayerEvent> playerEventFromRaw(std::int64_t raw) {
    // The range is tested before the cast, because -1 would turn into a huge index. 14 gives
    // goldAssist, 15 gives none.
    if (raw < 0 || raw >= static_cast<std::int64_t>(allPlayerEvents.size())) return std::nullopt;
    return allPlayerEvents[static_cast<std::size_t>(raw)];
}

} // namespace drovo
