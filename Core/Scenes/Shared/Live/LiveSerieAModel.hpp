#pragma once
// The records of the live file of a Serie A matchday: its matches, its
// players with their events and clips, and the display values a match
// derives for the screens (score, minute, time text and colour). Plain
// values: the JSON field tables are in LiveSerieACoding.hpp, which only .cpp
// files include.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The state of a match ("sto" of a match), codes 0 to 6 in case order.
enum class LiveSerieAStatus { notStarted, firstTime, halfTime, secondTime, endedGame, suspended, postponed };

// The state of the player's match as his record carries it; 666 is "did not play".
enum class LivePLayerStatus {
    notStarted = 0,
    firstTime = 1,
    halfTime = 2,
    secondTime = 3,
    endedGame = 4,
    suspended = 5,
    postponed = 6,
    notPlayed = 666,
};

enum class LiveSerieAPlayerEventType {
    yellowCard = 1,
    redCard = 2,
    goalScored = 3,
    goalConceded = 4,
    penaltySaved = 7,
    penaltyMissed = 8,
    penaltyScored = 9,
    ownGoal = 10,
    victoryClinchingGoal = 11,
    drawClonchingGoal = 12,
    cleanSheet = 13,
    substituted = 14,
    substitute = 15,
    varDisallowedGoal = 16,
    injured = 17,
    malusEvent = 18,
    involuntaryAssist = 20,
    softAssist = 21,
    assist = 22,
    goldAssist = 23,
    manOfTheMatch = 26,
    undefeatedGoalkeeper = 100,
    malus = 103,
    liveAvailable = 104,
    switchNotEvaluated = 997,
    switchExecuted = 998,
    switchNotExecuted = 999,
};

// The 27 cases in code order.
CORE_EXPORT const std::vector<LiveSerieAPlayerEventType>& allLiveSerieAPlayerEventTypes();
// The icon asset of the event ("" for a clean sheet and a malus event).
CORE_EXPORT std::string imageName(LiveSerieAPlayerEventType type);
// The icon the player grids, the pills and the legend draw for the event: as
// imageName, but the substitute and the injured player have "Entrato" and
// "Infortunato" ("" for a clean sheet and a malus event).
CORE_EXPORT std::string eventIconName(LiveSerieAPlayerEventType type);
// The events that go with this one on a score-sheet row: a goal's assists,
// a substitute's injury or exit, a missed penalty's save.
CORE_EXPORT std::vector<LiveSerieAPlayerEventType> relatedEventTypes(LiveSerieAPlayerEventType type);

enum class LiveSerieAVideoProvider { unknown, sky, dazn };
// "0", "1", "2".
CORE_EXPORT std::string toRaw(LiveSerieAVideoProvider provider);
// `unknown` for any other text.
CORE_EXPORT LiveSerieAVideoProvider liveSerieAVideoProvider(std::string_view raw);

struct LiveSerieAVideo {
    std::string id;
    LiveSerieAVideoProvider provider = LiveSerieAVideoProvider::unknown;
    bool operator==(const LiveSerieAVideo&) const = default;
};

struct LiveSerieAPlayerEvent {
    std::int64_t minute = 0;
    LiveSerieAPlayerEventType eventType = LiveSerieAPlayerEventType::yellowCard;
    std::optional<LiveSerieAVideo> video;
    bool operator==(const LiveSerieAPlayerEvent&) const = default;
};

struct LiveSerieAPlayer {
    // The player's state in the probable line-ups ("sp"); anything unknown is `dataNotAvailable`.
    enum class ProbableState {
        dataNotAvailable = -1,
        fromBench = 0,
        starter = 1,
        unavailable = 2,
        disqualified = 3,
        notCalled = 4
    };

    std::int64_t id = 0;
    std::string name;
    PlayerRole role = PlayerRole::P;
    std::int64_t percentage = 0;
    ProbableState probableState = ProbableState::dataNotAvailable;
    std::int64_t teamId = 0;
    double grade = 0;
    double timeStamp = 0;
    LivePLayerStatus status = LivePLayerStatus::notStarted;
    std::int64_t order = 0;
    // One per position where "bm" and "min" both have an entry.
    std::vector<LiveSerieAPlayerEvent> events;
    // "min" and "bm" as they came.
    std::vector<std::int64_t> eventsMinutes;
    std::vector<LiveSerieAPlayerEventType> eventsArray;
    std::int64_t substitutionId = 0;
    bool operator==(const LiveSerieAPlayer&) const = default;
};

// The live grade as shown: 56 (no grade yet) "-", 55 "SV", a whole number
// without decimals ("7"), any other its decimal text ("6.5").
CORE_EXPORT std::string gradeText(const LiveSerieAPlayer& player);
// The event types the line-up rows show.
CORE_EXPORT bool isListedEvent(LiveSerieAPlayerEventType type);

// The "sp" code: -1 to 4 are states, anything else `dataNotAvailable`.
CORE_EXPORT LiveSerieAPlayer::ProbableState probableState(std::int64_t code);

// One Serie A match of the live file.
struct CORE_EXPORT LiveSerieAModel {
    std::int64_t homeTeamId = 0;
    std::int64_t awayTeamId = 0;
    std::string homeTeamName;
    std::string awayTeamName;
    std::int64_t homeTeamGoals = 0;
    std::int64_t awayTeamGoals = 0;
    std::string homeFormation;
    std::string awayFormation;
    std::int64_t timestamp = 0;
    LiveSerieAStatus status = LiveSerieAStatus::notStarted;
    // "yyyy-MM-dd'T'HH:mm:ss" in UTC.
    std::string firstHalfStartingTime;
    std::string secondHalfStartingTime;
    std::string formalStartingDate;
    bool operator==(const LiveSerieAModel&) const = default;

    // "-" before kick-off, else "2 - 1".
    std::string scoreText() const;
    // 45 at half time, 90 once ended, 0 when not started, suspended or postponed;
    // in play, the whole minutes since the half's start (on the server clock,
    // none below 0) plus 1 in the first half and 46 in the second; 0 when the
    // start does not read as a date.
    std::int64_t currentMinute() const;
    // "30'", "45' + 6", "90' + 3", "HT", "FT", or "" when not in play.
    std::string timeText() const;
    ui::Color timeColor() const;
};

struct LiveResponse {
    std::vector<LiveSerieAPlayer> players;
    std::vector<LiveSerieAModel> serieAMatches;
    bool operator==(const LiveResponse&) const = default;
};

// One row of a match's score sheet, built from the players' events.
struct LiveSerieAScoreSheetEvent {
    std::int64_t playerId = 0;
    std::string name;
    std::int64_t teamId = 0;
    std::int64_t substitutionId = 0;
    LiveSerieAPlayerEvent event;
    bool home = false;
    std::int64_t minute = 0;
    bool isFantaHomePlayer = false;
    bool isFantaAwayPlayer = false;
    bool operator==(const LiveSerieAScoreSheetEvent&) const = default;
};

} // namespace drovo

template <>
struct std::hash<drovo::LiveSerieAPlayerEventType> {
    std::size_t operator()(drovo::LiveSerieAPlayerEventType t) const noexcept { return std::hash<int>()(static_cast<int>(t)); }
};

// Videos hash by identifier only (equal videos share it).
template <>
struct std::hash<drovo::LiveSerieAVideo> {
    std::size_t operator()(const drovo::LiveSerieAVideo& v) const noexcept { return std::hash<std::string>()(v.id); }
};
