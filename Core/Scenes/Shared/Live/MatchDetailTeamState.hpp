#pragma once
// What the tabs of a match-detail scene draw instead of the wire records:
// the phase of the match, each side's team state with its players ready for
// display, the scene's summary of both sides, and the placeholder players of
// a ghost side. The live merge rewrites grades, events, states and time
// stamps of these players; here they get their first values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailPlayer;

enum class MatchDetailMatchState { waitingForLive, live, toBeCalculated, finalResult, futureMatch };

enum class MatchDetailPlayerSwitchState { notApplicable, notEvaluated, executed, notExecuted };

enum class MatchDetailPlayerCaptainState { captain, viceCaptain, none };

// Whether and how a player plays.
struct MatchDetailPlayerState {
    enum class Kind { hasNotPlayedYet, unavailable, didNotPlay, didNotGetVote, isPlaying, hasPlayed, deferred };
    // The payload of `hasNotPlayedYet`: a probable starter or substitute with
    // his chance of playing, or nothing known.
    struct MatchDetailPlayerAvailabilityState {
        enum class Kind { starter, fromBench, dataNotAvailable };
        Kind kind = Kind::dataNotAvailable;
        std::int64_t percentage = 0;
        bool operator==(const MatchDetailPlayerAvailabilityState&) const = default;
    };
    // The payload of `unavailable`.
    enum class MatchDetailPlayerUnavailabilityReason { injured, disqualified, other };

    Kind kind = Kind::hasNotPlayedYet;
    MatchDetailPlayerAvailabilityState availability{};
    MatchDetailPlayerUnavailabilityReason reason = MatchDetailPlayerUnavailabilityReason::other;

    static MatchDetailPlayerState hasNotPlayedYet(MatchDetailPlayerAvailabilityState state) {
        return {Kind::hasNotPlayedYet, state, MatchDetailPlayerUnavailabilityReason::other};
    }
    static MatchDetailPlayerState unavailable(MatchDetailPlayerUnavailabilityReason reason) {
        return {Kind::unavailable, {}, reason};
    }
    static MatchDetailPlayerState of(Kind kind) { return {kind, {}, MatchDetailPlayerUnavailabilityReason::other}; }

    // Same case and, for the two with one, the same payload.
    bool operator==(const MatchDetailPlayerState& o) const {
        if (kind != o.kind) return false;
        if (kind == Kind::hasNotPlayedYet) return availability == o.availability;
        if (kind == Kind::unavailable) return reason == o.reason;
        return true;
    }
};

// One player of a team state.
struct CORE_EXPORT MatchDetailPlayerData {
    std::int64_t id = 0;
    std::string name{};
    // The player's Serie A club.
    std::int64_t teamId = 0;
    // Empty when the player is not stored.
    std::string imageURL{};
    std::vector<PlayerRole> roles{};
    MatchDetailPlayerCaptainState captainState = MatchDetailPlayerCaptainState::none;
    bool isBenchPlayer = false;
    bool isPartOfFinalResult = false;
    double grade = 0;
    double fantaGrade = 0;
    std::vector<LiveSerieAPlayerEventType> events{};
    MatchDetailPlayerState state{};
    MatchDetailPlayerSwitchState switchState = MatchDetailPlayerSwitchState::notApplicable;
    // The time stamp of the live record last merged.
    std::optional<double> lastUpdated{};
    bool operator==(const MatchDetailPlayerData&) const = default;

    MatchDetailPlayerData() = default;
    // Live: only the malus events, no data yet, part of the result. Not live:
    // grade 56 did not play, 55 with fantasy grade 100 played without a grade.
    MatchDetailPlayerData(const MatchDetailPlayer& player, bool isBenchPlayer, bool isLive,
                          MatchDetailPlayerSwitchState switchState);
};

// One side as the screens draw it: the starters first (the first eleven), then the bench.
struct MatchDetailTeamState {
    enum class State { unavailable, hidden, ghost, absent, available };

    State state = State::unavailable;
    std::string formation{};
    std::optional<std::string> formationAfterSwitch{};
    bool formationWasChangedBySwitch = false;
    std::vector<MatchDetailPlayerData> players{};
    bool operator==(const MatchDetailTeamState&) const = default;

    static MatchDetailTeamState empty(State state) {
        MatchDetailTeamState out{};
        out.state = state;
        return out;
    }
};

// The scene's summary once both sides are built.
struct MatchDetailPlayersDataState {
    enum class Kind { loaded, loading, unavailable, hidden, unavailableOrHidden };
    Kind kind = Kind::loading;
    // The match's key, for `loaded`.
    std::string matchPK{};

    static MatchDetailPlayersDataState loaded(std::string matchPK) { return {Kind::loaded, std::move(matchPK)}; }
    static MatchDetailPlayersDataState of(Kind kind) { return {kind, {}}; }
    bool operator==(const MatchDetailPlayersDataState& o) const {
        return kind == o.kind && (kind != Kind::loaded || matchPK == o.matchPK);
    }
};

// A placeholder player of a ghost side: two fixed 3-4-3 lists of eleven.
struct CORE_EXPORT MatchDetailGhostPlayer {
    std::int64_t id = 0;
    std::string name{};
    std::vector<PlayerRole> roles{};
    bool operator==(const MatchDetailGhostPlayer&) const = default;

    static const std::vector<MatchDetailGhostPlayer>& classicPlayers();
    static const std::vector<MatchDetailGhostPlayer>& velandraPlayers();
    static const std::vector<MatchDetailGhostPlayer>& players(LeagueType type) {
        return type == LeagueType::velandra ? velandraPlayers() : classicPlayers();
    }
};

} // namespace drovo
